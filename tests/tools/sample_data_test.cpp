// The sample game as the build made it, read with the engine's own code: the packs opened, the script and
// its jump table compiled, the layout parsed, every picture decoded the way the game loads it, and every
// name the script and the layout use found.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/archive_loading.h"
#include "core/xml_parse.h"
#include "graphics/decode_jpeg.h"
#include "graphics/decode_tiff.h"
#include "graphics/image_ref.h"
#include "graphics/load_surface.h"
#include "platform/archive_reader.h"
#include "platform/wave_file.h"
#include "script/scr_gui/layout_text.h"
#include "script/script_command.h"
#include "script/text_script.h"
#include "script/variable_table.h"
#include "script/variables.h"
#include "tests/support/ogg_fixture.h"
#include "tests/support/pack_fixture.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// The finished packs, opened by the fixture.
const fs::path kData = SAMPLE_DATA_DIR;
// Loose files in one folder per pack; the picture test walks them to learn which names a pack must
// hold.
const fs::path kStage = SAMPLE_STAGE_DIR;

// Opens the three packs once for the whole suite and shares them between its tests through static
// pointers. The helpers turn a pack entry into a picture, a text or the parsed layout.
class SampleData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // release() hands the reference over to the raw static pointer, which keeps the pack open
    // until TearDownTestSuite closes it.
    system_ = OpenPack((kData / "system.saf").string()).release();
    script_ = OpenPack((kData / "script.saf").string()).release();
    sound_ = OpenPack((kData / "sound.saf").string()).release();
  }
  static void TearDownTestSuite() {
    for (Archive* pack : {system_, script_, sound_}) CloseArchive(pack);
  }
  void SetUp() override {
    // A pack that did not open stops each test here, before its body uses the pointer.
    ASSERT_NE(system_, nullptr);
    ASSERT_NE(script_, nullptr);
    ASSERT_NE(sound_, nullptr);
  }

  // The picture by base name, as the game looks for it: ".jpg", ".tif", ".png", then ".bmp"; null when
  // there is none. A picture that is there but does not decode fails the test.
  static ImageRef LoadPicture(Archive* pack, const std::string& base) {
    // The order decides: when a base name exists with two extensions, the first in this list is
    // loaded and the other is never looked at.
    for (const char* extension : {".jpg", ".tif", ".png", ".bmp"}) {
      const std::string name = base + extension;
      if (ArchiveExists(pack, name.c_str()) == 0) continue;
      ImageRef image(DecodePicture(pack, name));
      // EXPECT and not ASSERT, because a fatal assertion needs a function that returns void. The
      // null image goes back to the caller, whose own check then fails as well.
      EXPECT_TRUE(image) << name << " does not decode";
      return image;
    }
    return nullptr;
  }

  // Picks the decoder by the extension, compared in lower case only. The caller owns the returned
  // image and must put it in an ImageRef; null means that decoding failed. A PNG is loaded
  // straight from the pack, the others from the decoded bytes of their entry.
  static Image* DecodePicture(Archive* pack, const std::string& name) {
    const std::string extension = fs::path(name).extension().string();
    if (extension == ".png") return LoadSurfaceArchive_Dx(pack, name.c_str());
    const std::string bytes = LoadEntry(pack, name.c_str());
    if (extension == ".jpg") return DecodeJpegToImage16(bytes.data(), bytes.size());
    ImageRef image(CreateImage(32));
    if (extension == ".tif") {
      const PackedDib dib = DecodeTiff(bytes.data(), bytes.size());
      // Returning early drops the half-made image, since the ImageRef still owns it until
      // release() below.
      if (!dib || image->LoadDib(dib.Data(), dib.Size(), nullptr) == 0) return nullptr;
    } else {  // a BMP: the packed DIB after its 14-byte file header
      const auto* dib = reinterpret_cast<const uint8_t*>(bytes.data()) + 14;
      if (bytes.size() < 14 || image->LoadDib(dib, bytes.size() - 14, nullptr) == 0) return nullptr;
    }
    return image.release();
  }

  static std::string Text(Archive* pack, const char* name) {
    size_t size = 0;
    const auto text = ArchiveLoadText(pack, name, &size);
    return std::string(reinterpret_cast<const char*>(text.get()));
  }

  // The caller owns the tree. The node pointers the tests take from it stay valid only while that
  // tree lives, so it is kept in a local for the whole test.
  static std::unique_ptr<XmlNode> Layout() {
    const std::string text = Text(script_, "config.xml");
    return XmlParse(text.c_str(), text.size(), 1);
  }

  static Archive* system_;
  static Archive* script_;
  static Archive* sound_;
};

Archive* SampleData::system_ = nullptr;
Archive* SampleData::script_ = nullptr;
Archive* SampleData::sound_ = nullptr;

// The compiled story, with its jump table.
class Story {
 public:
  Story(const std::string& jump_table, const std::string& text) {
    script_.LoadJumpTable(jump_table.c_str(), "iv.txt");
    script_.Compile(text.c_str(), "_start.txt");
  }
  ~Story() {
    // The variables are global, so a value such as LIKE set by one test would otherwise still be
    // there for the next story.
    g_Variables.Clear();
  }
  TextScript& Script() { return script_; }
  // The first argument of every command of the type, in script order.
  std::vector<std::string> Arguments(CommandType type) const {
    std::vector<std::string> out;
    for (ScriptCommand* c = script_.FirstCommand(); c != nullptr; c = c->NextCommand()) {
      // Commands without arguments are left out, so the list can be shorter than the number of
      // such commands. Repeated arguments stay in; the tests that want each name once put them in
      // a set.
      if (c->Type() == type && c->ArgCount() > 0) out.push_back(c->Arg(0));
    }
    return out;
  }

 private:
  TextScript script_;
};

// The layers a GRP code composes: the base, then one per position that is not "0".
std::vector<std::string> GrpLayers(const std::string& code) {
  // For "E011020" the base is "E010000", followed by "E011000" for position 3 and "E010020" for
  // position 5. The code needs at least three characters, or the count of zeros would wrap around.
  std::vector<std::string> layers = {code.substr(0, 3) + std::string(code.size() - 3, '0')};
  for (size_t at = 3; at < code.size(); ++at) {
    if (code[at] == '0') continue;
    // Each layer starts as a copy of the base and gets back a single character at its own
    // position, so a layer never mixes two positions.
    layers.push_back(layers[0]);
    layers.back()[at] = code[at];
  }
  return layers;
}

// The pictures a CHR or CHL code draws: scene, body and face, each unless "00".
std::vector<std::string> ChrLayers(const std::string& code) {
  std::vector<std::string> layers;
  // "A010203" gives the scene "H010000", the body "A000200" and the face "A000003"; "A000200"
  // gives the body alone. The scene always starts with H, while body and face keep the code's
  // first letter. Callers check the length of 7 first, because compare throws when its start lies
  // past the end.
  if (code.compare(1, 2, "00") != 0) layers.push_back("H" + code.substr(1, 2) + "0000");
  if (code.compare(3, 2, "00") != 0) layers.push_back(code.substr(0, 1) + "00" + code.substr(3, 2) + "00");
  if (code.compare(5, 2, "00") != 0) layers.push_back(code.substr(0, 1) + "0000" + code.substr(5, 2));
  return layers;
}

// Takes the picture names from the loose files and decodes each from the pack, so a file that was
// left out of the pack or cannot be decoded fails here under its own name.
TEST_F(SampleData, EveryPictureOfThePacksDecodesAtItsSize) {
  struct Expected {
    const char* prefix;  // of the name in the pack
    int width, height;   // 0: at least 1
  };
  // The first matching prefix wins, so the general "title/" must stay last: placed earlier it
  // would catch "title/title" and the others and skip their sizes. Matching is case-sensitive,
  // which keeps "ed" apart from "E".
  const Expected sizes[] = {
      {"SYSTEM", 800, 808}, {"title/title", 800, 1176}, {"title/rm_base", 800, 600}, {"title/rm_parts", 106, 162},
      {"title/cg_p", 800, 0}, {"title/s_p", 800, 0}, {"thumb/", 140, 105}, {"brand", 800, 600},
      {"ed", 800, 600}, {"H", 800, 600}, {"E", 800, 600}, {"A", 300, 600}, {"B", 300, 600}, {"title/", 0, 0}};
  int pictures = 0;
  for (const auto& [folder, pack] : {std::pair{"system", system_}, std::pair{"script", script_}}) {
    for (const auto& item : fs::recursive_directory_iterator(kStage / folder)) {
      // The path below the folder, with forward slashes, is also the name of the entry in the
      // pack.
      const std::string name = fs::relative(item.path(), kStage / folder).generic_string();
      const std::string extension = item.path().extension().string();
      if (extension != ".png" && extension != ".jpg" && extension != ".tif" && extension != ".bmp") continue;
      SCOPED_TRACE(name);
      ++pictures;
      const ImageRef image(DecodePicture(pack, name));
      ASSERT_TRUE(image);
      for (const Expected& e : sizes) {
        // rfind with position 0 can only match at the start, which makes it a prefix test.
        if (name.rfind(e.prefix, 0) != 0) continue;
        EXPECT_GT(image->GetWidth(), 0);
        if (e.width != 0) {
          EXPECT_EQ(image->GetWidth(), e.width);
        }
        if (e.height != 0) {
          // The height can carry a sign, so only its magnitude is compared. A height of 0 in the
          // table skips this check, as for "title/cg_p".
          EXPECT_EQ(std::abs(image->GetHeight()), e.height);
        }
        break;
      }
    }
  }
  // Guards against a walk that finds few or no pictures, in which case the loop would pass without
  // having tested anything.
  EXPECT_GT(pictures, 40);
}

// Checks the story's control flow without running it: the labels named by jumps and choices must
// exist, and the jump table must lead to both endings and nowhere else.
TEST_F(SampleData, TheStoryCompilesAndEveryJumpLands) {
  Story story(Text(script_, "iv.txt"), Text(script_, "_start.txt"));
  TextScript& script = story.Script();
  for (CommandType type : {CommandType::JMP, CommandType::SEL}) {
    for (const std::string& label : story.Arguments(type)) EXPECT_NE(script.FindLabel(label.c_str()), nullptr) << label;
  }
  // The prologue can be skipped, and the jump table sends the two ways the choices make to the two endings.
  EXPECT_NE(script.FindLabel("PRSK"), nullptr);
  // A set, because many combinations of key and LIKE end at the same command and only the distinct
  // targets matter.
  std::set<ScriptCommand*> endings;
  for (const std::string& key : story.Arguments(CommandType::IVG)) {
    for (int like = 0; like <= 2; ++like) {
      // LIKE must be set before the key is resolved, since the target depends on it. The values 0,
      // 1 and 2 are each tried with each key.
      g_Variables.SetInt("LIKE", like);
      endings.insert(script.ResolveJump(GetValue(key.c_str(), 0)));
    }
  }
  // Equality works both ways: an ending that no value reaches fails, and so does a target other
  // than these two.
  EXPECT_EQ(endings, (std::set<ScriptCommand*>{script.FindLabel("SCN3"), script.FindLabel("SCN4")}));
}

// Collects the picture names behind the GRP, CHR and CHL codes and loads each distinct one once.
TEST_F(SampleData, EveryPictureTheStoryShowsIsThere) {
  Story story(Text(script_, "iv.txt"), Text(script_, "_start.txt"));
  std::set<std::string> layers;
  for (const std::string& code : story.Arguments(CommandType::GRP)) {
    // Three characters for the base and four or six positions after it. Checked first, because
    // GrpLayers counts on the base being there.
    ASSERT_TRUE(code.size() == 7 || code.size() == 9) << code;
    for (const std::string& layer : GrpLayers(code)) layers.insert(layer);
    // A save on this background takes its thumbnail from thumb/.
    EXPECT_TRUE(ArchiveExists(script_, ("thumb/" + code.substr(0, 3) + ".tif").c_str())) << code;
  }
  for (CommandType type : {CommandType::CHR, CommandType::CHL}) {
    for (const std::string& code : story.Arguments(type)) {
      // ChrLayers reads fixed columns up to the seventh character, so any other length stops the
      // test here.
      ASSERT_EQ(code.size(), 7u) << code;
      for (const std::string& layer : ChrLayers(code)) layers.insert(layer);
    }
  }
  // Keeps the loop below from passing on an almost empty set, for instance when the script yields
  // no commands.
  EXPECT_GT(layers.size(), 20u);
  for (const std::string& layer : layers) EXPECT_TRUE(LoadPicture(script_, layer)) << layer << " is missing";
  EXPECT_TRUE(LoadPicture(system_, "SYSTEM"));
}

// Gathers the sounds named by the story and by the layout, then checks that each can be opened as
// a stream and decodes to something audible.
TEST_F(SampleData, EverySoundTheStoryPlaysStreamsFromThePack) {
  Story story(Text(script_, "iv.txt"), Text(script_, "_start.txt"));
  std::set<std::string> names;
  // The script gives bare names; the command type tells the folder: bgm for WAV, voice for VOI and
  // se for the four S commands.
  for (const std::string& name : story.Arguments(CommandType::WAV)) names.insert("bgm/" + name);
  for (const std::string& name : story.Arguments(CommandType::VOI)) names.insert("voice/" + name);
  for (CommandType type : {CommandType::S1A, CommandType::S1B, CommandType::S2A, CommandType::S2B}) {
    for (const std::string& name : story.Arguments(type)) names.insert("se/" + name);
  }
  const std::unique_ptr<XmlNode> config = Layout();
  ASSERT_TRUE(config);
  // Music named in the layout need not occur in the script, so it is added from there.
  for (const XmlNode* bgm : config->GetChild("system")->GetChildren("bgm")) names.insert("bgm/" + bgm->GetAttribute("name")->value);
  EXPECT_GT(names.size(), 20u);
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string file = name + ".ogg";
    // Streams read the entry as it is stored, through a reader of their own.
    const RefPtr<ArchiveReader> reader(CreateArchiveReader(sound_));
    EXPECT_NE(reader->Open(file.c_str()), 0);
    const std::vector<int16_t> pcm = DecodeOgg(LoadEntry(sound_, file.c_str()));
    int peak = 0;
    // Widening to int first matters for -32768, whose magnitude does not fit in 16 bits.
    for (int16_t s : pcm) peak = std::max(peak, std::abs(int{s}));
    // 4000 is about an eighth of the 16-bit full scale. An empty decode leaves the peak at 0 and
    // fails here too.
    EXPECT_GT(peak, 4000) << "silent";
  }
  // These two come from the system pack and are parsed from memory as plain wave files.
  for (const char* name : {"SUBMIT.WAV", "CANCEL.WAV"}) {
    const std::string bytes = LoadEntry(system_, name);
    WaveImage wave;
    EXPECT_TRUE(ParseWave(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &wave)) << name;
  }
}

// Cross-checks three sources that are edited separately: the layout's lists, the script's commands
// and the sizes of the picture strips. Adding an album entry or a backlog face means changing the
// matching strip as well.
TEST_F(SampleData, TheLayoutAgreesWithTheStoryAndItsPictures) {
  Story story(Text(script_, "iv.txt"), Text(script_, "_start.txt"));
  const std::unique_ptr<XmlNode> config = Layout();
  ASSERT_TRUE(config);
  const XmlNode* system = config->GetChild("system");
  ASSERT_NE(system, nullptr);

  // Every voice has a face in the backlog, by its first letter.
  std::set<char> faces;
  // Only the first character of chr counts, and two faces with the same letter count once in the
  // height check below.
  for (const XmlNode* face : system->GetChild("backlog")->GetChildren("face")) faces.insert(face->GetAttribute("chr")->value[0]);
  for (const std::string& voice : story.Arguments(CommandType::VOI)) EXPECT_TRUE(faces.count(voice[0])) << voice;
  const ImageRef icons = LoadPicture(script_, "title/backlogface");
  ASSERT_TRUE(icons);
  // The icons are stacked in one picture, 48 rows each: three faces need a height of 144.
  EXPECT_EQ(std::abs(icons->GetHeight()), 48 * static_cast<int>(faces.size()));

  const int credits = std::atoi(system->GetChild("ending")->GetAttribute("credit")->value.c_str());
  EXPECT_GT(credits, 0);
  // The credit pictures are numbered from 1 without a gap: a credit of 3 needs ed01, ed02 and
  // ed03.
  for (int n = 1; n <= credits; ++n) EXPECT_TRUE(LoadPicture(script_, "ed0" + std::to_string(n))) << n;

  // The album unlocks by the pictures the story shows, the replay by the scenes it reaches; each replayed
  // scene ends at a SED before the story can run on into a jump or an ending.
  std::set<std::string> shown, reached;
  // The album's flag is the three-character base of a GRP code, so "E010200" unlocks the flag
  // "E01" whatever its other positions are.
  for (const std::string& code : story.Arguments(CommandType::GRP)) shown.insert(code.substr(0, 3));
  for (const std::string& flag : story.Arguments(CommandType::SFS)) reached.insert(flag);
  // The stem builds the picture names: "cg" leads to title/cg_p1 and title/cg_thumb1, "s" to
  // title/s_p1 and title/s_thumb1.
  for (const auto& [element, stem] : {std::pair{"cgalbum", "cg"}, std::pair{"sceneplay", "s"}}) {
    SCOPED_TRACE(element);
    const XmlNode* album = config->GetChild(element);
    ASSERT_NE(album, nullptr);
    int entries = 0, page_number = 0;
    for (const XmlNode* page : album->GetChildren("page")) {
      // Pages are numbered from 1 in the order of the layout, so moving a page also changes which
      // background it gets.
      EXPECT_TRUE(LoadPicture(script_, "title/" + std::string(stem) + "_p" + std::to_string(++page_number)));
      for (const XmlNode* cg : page->GetChildren("cg")) {
        ++entries;
        const std::string flag = cg->GetAttribute("flag")->value;
        if (std::string(element) == "cgalbum") {
          EXPECT_TRUE(shown.count(flag)) << flag << " is never shown";
          // An album entry lists one or more codes, and each must share the base that unlocks it;
          // otherwise viewing it would show a picture the flag does not stand for.
          for (const std::string& code : SplitCommaList(cg->GetText())) {
            EXPECT_EQ(code.substr(0, 3), flag);
            for (const std::string& layer : GrpLayers(code)) EXPECT_TRUE(LoadPicture(script_, layer)) << layer << " is missing";
          }
          // The rest of the loop body concerns replayed scenes, whose flag is also a label in the
          // script.
          continue;
        }
        EXPECT_TRUE(reached.count(flag)) << flag << " is never reached";
        ScriptCommand* command = story.Script().FindLabel(flag.c_str());
        ASSERT_NE(command, nullptr) << flag;
        // Walks in script order from the scene's label to the first SED, IVG, END or END1, without
        // following jumps. Running off the end of the script gives null, which the assertion after
        // the loop catches.
        while (command != nullptr && command->Type() != CommandType::SED && command->Type() != CommandType::IVG &&
               command->Type() != CommandType::END && command->Type() != CommandType::END1) {
          command = command->NextCommand();
        }
        ASSERT_NE(command, nullptr) << flag;
        EXPECT_EQ(command->Type(), CommandType::SED) << flag;
      }
    }
    const ImageRef strip = LoadPicture(script_, "title/" + std::string(stem) + "_thumb1");
    ASSERT_TRUE(strip);
    // One strip serves the entries of all pages, 105 rows each: five entries and the locked look
    // need 630 rows. The count is therefore not reset at a new page.
    EXPECT_EQ(std::abs(strip->GetHeight()), 105 * (entries + 1)) << "a row for each entry and the locked look";
  }
}

// Runs the builder on a tiny data folder whose script has an emoji on its second line. Failing is
// not enough: the message must name the file and that line.
TEST(SampleBuilder, RefusesATextShiftJisCannotHold) {
  TempDir dir;
  dir.Write("data/script/_start.txt", u8"　ふつうの行\n　絵文字は😀だめ\n");
  dir.Write("data/script/iv.txt", "\n");
  dir.Write("data/script/config.xml", "<config/>\n");
  // Error output goes to a file in the temporary folder, so it can be read once the command has
  // ended.
  const std::string command = std::string(SAMPLE_BUILDER_PATH) + " " + dir.File("data") + " " + dir.File("out") +
                              " 2>" + dir.File("errors.txt");
  EXPECT_NE(std::system(command.c_str()), 0);
  std::ifstream in(dir.File("errors.txt"));
  const std::string errors((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(errors.find("_start.txt(2)"), std::string::npos) << errors;
}

}  // namespace
