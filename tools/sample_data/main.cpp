// sample_builder: makes the sample game's data from its sources.
//   sample_builder SOURCES OUTPUT
// SOURCES holds script/_start.txt, script/iv.txt and script/config.xml in UTF-8. OUTPUT receives three
// folders, each to become one pack: system/ (the system picture and sounds), script/ (the texts in
// Shift-JIS and every picture) and sound/ (bgm/, se/ and voice/ in Ogg Vorbis). Pictures and sounds are
// drawn and composed here; nothing is read but the three texts and the installed Japanese fonts.
#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <mutex>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tools/sample_data/album_pictures.h"
#include "tools/sample_data/bytes.h"
#include "tools/sample_data/effects.h"
#include "tools/sample_data/layout.h"
#include "tools/sample_data/music.h"
#include "tools/sample_data/picture_files.h"
#include "tools/sample_data/sound_files.h"
#include "tools/sample_data/sources.h"
#include "tools/sample_data/story_pictures.h"
#include "tools/sample_data/ui_pictures.h"
#include "tools/sample_data/voices.h"

namespace fs = std::filesystem;

namespace {

// One file still to be made. A failure is signalled by an exception from run; output plays no part
// in the writing.
struct Job {
  std::string output;  // the file it writes, for the report of a failure
  std::function<void()> run;
};

// Runs every job on all processors; answers the failures.
std::vector<std::string> RunJobs(const std::vector<Job>& jobs) {
  // The next job to be taken, shared by all workers. Each next++ hands out a different index, so
  // no job runs twice, and a worker stops when its index is past the end.
  std::atomic<size_t> next{0};
  std::mutex lock;
  std::vector<std::string> failures;
  std::vector<std::thread> workers;
  // hardware_concurrency may answer 0 when the number is unknown; without the max no worker would
  // start and no job would run.
  const unsigned count = std::max(1u, std::thread::hardware_concurrency());
  for (unsigned i = 0; i < count; ++i) {
    workers.emplace_back([&] {
      for (size_t k = next++; k < jobs.size(); k = next++) {
        // An exception that left the thread's function would end the whole program. Caught here,
        // it costs one file and the worker goes on to the next job.
        try {
          jobs[k].run();
        } catch (const std::exception& error) {
          // Only the failures need the lock, as the jobs are just read. They are listed in the
          // order they happen, not in the order of the jobs.
          const std::lock_guard<std::mutex> guard(lock);
          failures.push_back(jobs[k].output + ": " + error.what());
        }
      }
    });
  }
  // The workers use next, lock and failures by reference, so all of them must have ended before
  // this function returns.
  for (std::thread& worker : workers) worker.join();
  return failures;
}

// The three-letter prefixes of the script's GRP pictures: each gets a save thumbnail.
std::set<std::string> GrpPrefixes(const std::string& script) {
  std::set<std::string> prefixes;
  std::istringstream in(script);
  for (std::string line; std::getline(in, line);) {
    // Only lines that have the command in their first column count; an indented one is passed
    // over.
    if (line.rfind(".grp ", 0) != 0) continue;
    std::string code;
    // Skips what precedes the first letter or digit, then gathers until the next character that is
    // neither. The rest "  ab01x,5" gives "AB01X", and so the prefix "AB0".
    for (char c : line.substr(5)) {
      if (std::isalnum(static_cast<unsigned char>(c))) code += static_cast<char>(std::toupper(c));
      else if (!code.empty()) break;
    }
    if (code.size() >= 3 && code != "BLACK" && code != "WHITE") prefixes.insert(code.substr(0, 3));
  }
  return prefixes;
}

// Lists the pictures without drawing them; the work happens when RunJobs calls each job. Several
// jobs hold the layout by reference, so the caller must keep it alive until they have run.
std::vector<Job> PictureJobs(const fs::path& out, const Layout& layout, const std::string& script) {
  const fs::path system = out / "system", data = out / "script", title = data / "title";
  std::vector<Job> jobs;
  const auto add = [&jobs](const fs::path& path, std::function<void(const std::string&)> write) {
    // Path and writer are copied into the job, because both are gone by the time it runs.
    jobs.push_back({path.string(), [path, write] { write(path.string()); }});
  };
  add(system / "SYSTEM.png", [](const std::string& p) { WritePng(p, SystemPicture()); });
  add(data / "brand.bmp", [](const std::string& p) { WriteBmp(p, BrandPicture()); });
  add(title / "title.png", [&layout](const std::string& p) { WritePng(p, TitlePicture(layout), false); });
  add(title / "rm_parts.png", [](const std::string& p) { WritePng(p, ManualButtons()); });
  for (int page = 1; page <= 4; ++page) {
    add(title / ("rm_base" + std::to_string(page) + ".png"), [page](const std::string& p) { WritePng(p, ManualPage(page), false); });
  }
  add(title / "backlogface.png", [&layout](const std::string& p) { WritePng(p, BacklogFaces(layout)); });
  for (const auto& [kind, stem] : {std::pair{AlbumKind::kCg, "cg"}, std::pair{AlbumKind::kScene, "s"}}) {
    const AlbumLayout& album = kind == AlbumKind::kCg ? layout.album : layout.replay;
    for (size_t page = 0; page < album.pages.size(); ++page) {
      // Files count pages from 1 and the vector from 0, so album page 0 becomes "cg_p1.png" and
      // replay page 0 "s_p1.png". Writing kind = kind makes a copy under the same name, since
      // C++17 does not let a lambda capture a structured binding directly.
      add(title / (std::string(stem) + "_p" + std::to_string(page + 1) + ".png"),
          [&layout, kind = kind, page](const std::string& p) { WritePng(p, AlbumPage(layout, kind, page), false); });
    }
    add(title / (std::string(stem) + "_thumb1.png"),
        [&layout, kind = kind](const std::string& p) { WritePng(p, AlbumStrip(layout, kind), false); });
  }
  for (const std::string& prefix : GrpPrefixes(script)) {
    add(data / "thumb" / (prefix + ".tif"), [prefix](const std::string& p) { WriteTiff(p, SaveThumbnail(prefix)); });
  }
  using Format = StoryPictureFile::Format;
  for (const StoryPictureFile& file : StoryPictureFiles()) {
    add(data / (file.name + (file.format == Format::kJpeg ? ".jpg" : ".png")), [file](const std::string& p) {
      if (file.format == Format::kJpeg) WriteJpeg(p, StoryPicture(file.name));
      else WritePng(p, StoryPicture(file.name), file.format == Format::kOverlayPng);
    });
  }
  // The count comes from the config; 0 makes no files, and 3 makes "ed01.png" to "ed03.png".
  for (int n = 1; n <= layout.ending_credits; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "ed%02d.png", n);
    add(data / name, [n](const std::string& p) { WritePng(p, EndingPicture(n), false); });
  }
  return jobs;
}

// Like PictureJobs, only lists the work. The names captured as pointers are string literals, which
// last as long as the program, while each voice line is copied into its job.
std::vector<Job> SoundJobs(const fs::path& out, const std::string& script) {
  std::vector<Job> jobs;
  const auto add = [&jobs](const fs::path& path, std::function<void(const std::string&)> write) {
    jobs.push_back({path.string(), [path, write] { write(path.string()); }});
  };
  for (const char* name : {"SUBMIT", "CANCEL"}) {
    add(out / "system" / (std::string(name) + ".WAV"), [name](const std::string& p) { WriteWav(p, MakeEffect(name)); });
  }
  for (const char* name : {"M01", "M02", "M03", "M04"}) {
    add(out / "sound" / "bgm" / (std::string(name) + ".ogg"),
        [name](const std::string& p) { WriteOgg(p, ComposeMusic(name), 0.3f); });
  }
  for (const char* name : {"BELL", "CHIME", "MATCH", "WIND"}) {
    add(out / "sound" / "se" / (std::string(name) + ".ogg"), [name](const std::string& p) { WriteOgg(p, MakeEffect(name), 0.3f); });
  }
  for (const VoiceLine& voice : FindVoiceLines(script)) {
    add(out / "sound" / "voice" / (voice.name + ".ogg"),
        [voice](const std::string& p) { WriteOgg(p, SpeakLine(voice.name, voice.text), 0.2f); });
  }
  return jobs;
}

}  // namespace

// Answers 0 when every file was made, 1 when something failed and 2 for a wrong number of
// arguments.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: sample_builder SOURCES OUTPUT\n");
    return 2;
  }
  try {
    const fs::path sources = argv[1], out = argv[2];
    // Everything already in OUTPUT is deleted, so no file of an earlier run can slip into a pack.
    // SOURCES is read only after this and must therefore lie outside OUTPUT.
    fs::remove_all(out);
    // All folders must exist before the jobs start, since opening a file for writing does not
    // create its folder.
    for (const char* folder : {"system", "script/title", "script/thumb", "sound/bgm", "sound/se", "sound/voice"}) {
      fs::create_directories(out / folder);
    }
    std::string script, config;
    for (const char* name : {"_start.txt", "iv.txt", "config.xml"}) {
      const std::string text = ReadFile((sources / "script" / name).string());
      const std::string shift_jis = ToShiftJis(text, name);
      WriteFile((out / "script" / name).string(), shift_jis);
      // The start script is kept in UTF-8 for the searches for pictures and voice lines, but the
      // config in Shift-JIS, the same bytes that were just written for the game.
      if (name == std::string("_start.txt")) script = text;
      if (name == std::string("config.xml")) config = shift_jis;
    }
    const Layout layout = ReadLayout(config);
    std::vector<Job> jobs = PictureJobs(out, layout, script);
    std::vector<Job> sounds = SoundJobs(out, script);
    // Workers take jobs from the front, so the long ones start at once and the short pictures fill
    // the time that is left, instead of one long encode running on alone at the end.
    jobs.insert(jobs.begin(), sounds.begin(), sounds.end());  // the long encodes first
    const std::vector<std::string> failures = RunJobs(jobs);
    for (const std::string& failure : failures) std::fprintf(stderr, "sample_builder: %s\n", failure.c_str());
    return failures.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sample_builder: %s\n", error.what());
    return 1;
  }
}
