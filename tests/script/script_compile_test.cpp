/*
 * Compiles short script texts and compares the resulting command list, the errors and the declared
 * variables with what is expected. Listing turns a command chain into one string, so a whole
 * compile is checked in one comparison. Variables and block pools are global: the fixture clears
 * the variables around each test, and the leak test compares pool usage with a starting value.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/block_pools.h"
#include "core/exception_handle.h"
#include "host/trace.h"
#include "script/variables.h"
#include "tests/script/recording_script.h"

namespace {

// The command list: "TYPE(ARG,ARG)op#page@line", space-separated.
std::string Listing(const TextScript& script) {
  std::string out;
  for (const ScriptCommand* command = script.FirstCommand(); command != nullptr; command = command->NextCommand()) {
    std::string shown = CommandTypeName(command->Type());
    if (command->ArgCount() > 0) {
      shown += "(";
      // Two arguments give "GRP(BG01,BG02)"; a command without any gets no parentheses, as in
      // "S1M".
      for (int32_t i = 0; i < command->ArgCount(); ++i) shown += (i > 0 ? "," : "") + std::string(command->Arg(i));
      shown += ")";
    }
    // Zero means the command has no operator. Otherwise the character follows the arguments, as in
    // "PST(A,1)=".
    if (command->Operator() != 0) shown += command->Operator();
    if (command->Type() == CommandType::PAGE) shown += "#" + std::to_string(command->Aux());
    out += (out.empty() ? "" : " ") + shown + "@" + std::to_string(command->Line());
  }
  return out;
}

class Compile : public testing::Test {
 protected:
  // Compiling declares variables in the global table, so leftovers from another test would upset
  // the count and the lookups below.
  void SetUp() override { g_Variables.Clear(); }
  void TearDown() override { g_Variables.Clear(); }
};

TEST_F(Compile, BuildsOneCommandPerLineAndOnePagePerRunOfBreakLines) {
  struct Case {
    const char* text;
    const char* listing;
  };
  const Case cases[] = {
      {"", "RETURN@1"},
      {"あい\n", "MESSAGE(あい)@2 RETURN@2"},
      {"あい", "MESSAGE(あい)@1 RETURN@1"},  // a message needs no line end
      {"\nあい\n", "PAGE#1@2 MESSAGE(あい)@3 RETURN@3"},
      {"あ\n\n\n\nい\n", "MESSAGE(あ)@2 PAGE#1@5 MESSAGE(い)@6 RETURN@6"},
      {"あ\n\n＃x\n\nい\n", "MESSAGE(あ)@2 PAGE#1@5 MESSAGE(い)@6 RETURN@6"},
      {"あ\n// c\n////\n \t\nい\n", "MESSAGE(あ)@2 PAGE#1@5 MESSAGE(い)@6 RETURN@6"},
      {"あ\n\nい\n\nう\n\n", "MESSAGE(あ)@2 PAGE#1@3 MESSAGE(い)@4 PAGE#2@5 MESSAGE(う)@6 PAGE#3@7 RETURN@7"},
      {".grp bg01\n.grp bg01 bg02\n.chr c1\n.chl c2\n.lgr l\n.wav w\n.voi v\n@v2\n",
       "GRP(BG01)@2 GRP(BG01,BG02)@3 CHR(C1)@4 CHL(C2)@5 LGR(L)@6 WAV(W)@7 VOI(V)@8 VOI(V2)@9 RETURN@9"},
      {".sel lab あい\n.rms う\n.clm え\n", "SEL(LAB,あい)@2 RMS(う)@3 CLM(え)@4 RETURN@4"},
      {".pst a = 1\n.pst a + 2\n.pst a - 3\n", "PST(A,1)=@2 PST(A,2)+@3 PST(A,3)-@4 RETURN@4"},
      {".pjp a = b l\n.pjp 1 < b l\n.pjp a > 2 l\n", "PJP(A,B,L)=@2 PJP(1,B,L)<@3 PJP(A,2,L)>@4 RETURN@4"},
      {".jmp l\n.rjp l\n.rsp v\n.rst a\n.rsx b\n.ivg 3\n",
       "JMP(L)@2 RJP(L)@3 RSP(V)@4 RST(A)@5 RSX(B)@6 IVG(3)@7 RETURN@7"},
      {".s1a x\n.s1b x\n.s1m\n.s2a x\n.s2b x\n.s2m\n.fls w\n",
       "S1A(X)@2 S1B(X)@3 S1M@4 S2A(X)@5 S2B(X)@6 S2M@7 FLS(W)@8 RETURN@8"},
      {".sfs s\n.dgr d\n.don v\n.dof\n.tof\n.ssl x\n.sed\n.lab l\n",
       "SFS(S)@2 DGR(D)@3 DON(V)@4 DOF@5 TOF@6 SSL(X)@7 SED@8 LAB(L)@9 RETURN@9"},
      {".end\n.end x\n.end1\n.end1 x\n.end2\n.end2 x\n",
       "END@2 END(X)@3 END1@4 END1(X)@5 END2@6 END2(X)@7 RETURN@7"},
  };
  for (const Case& c : cases) {
    const auto script = CompileScript(c.text);
    EXPECT_EQ(Listing(*script), c.listing) << c.text;
  }
}

TEST_F(Compile, ErrorsNameTheFileAndLine) {
  struct Case {
    std::string text;
    const char* message;
    int32_t line;
    std::string trace;
  };
  const Case cases[] = {
      {".grp\n", "syntax error", 2, "test.txt(-1): syntax error\n"},  // found at the line end
      {"あ\n.pjp a ! b l\n", "syntax error", 2, "test.txt(-1): syntax error\n"},  // found before it
      {"@\n", "syntax error", 2, "test.txt(-1): syntax error\n"},
      {".pjp a = b\n", "syntax error", 2, "test.txt(-1): syntax error\n"},
      {".pst a = -3\n", "syntax error", 1, "test.txt(-1): syntax error\n"},
      {".grp a", "syntax error", 1, "test.txt(-1): syntax error\n"},  // a command needs its line end
      {". grp a\n", "syntax error", 1, "test.txt(-1): syntax error\n"},
      {".rst ab\n", "変数名は１文字にして下さい", 2, "test.txt(-1): 変数名は１文字にして下さい\n"},
      {"\n\n\n\n\n\n\n\n\n\n\n.grq x\n", "コマンド名が違います。", 12,
       "test.txt(12): Compile Error: コマンド名が違います。\n"},
      {".grp " + std::string(1024, 'a') + "\n", "0002: 文字列の書き方に間違いがあります", 1,
       "test.txt(1): Compile Error: 0002: 文字列の書き方に間違いがあります\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 20));
    host::TraceCapture trace;
    try {
      CompileScript(c.text);
      ADD_FAILURE() << "compiled";
    } catch (const ExceptionHandle& error) {
      EXPECT_STREQ(error.message, c.message);
      EXPECT_EQ(error.line, c.line);
      EXPECT_STREQ(error.source, "test.txt");
      EXPECT_EQ(error.type, 0);
    }
    // Compared outside the try block, so the trace is checked even if the compile did not throw.
    EXPECT_EQ(trace.Text(), c.trace);
  }
}

TEST_F(Compile, OneLetterResetsAreAccepted) {
  EXPECT_EQ(Listing(*CompileScript(".rst a\n.rsx Z\n")), "RST(A)@2 RSX(Z)@3 RETURN@3");
}

TEST_F(Compile, DeclaresTheVariablesCommandsNameButNotNumbers) {
  // Set before compiling, to show that declaring a variable that already exists leaves its value
  // of 7 alone.
  g_Variables.SetInt("KEPT", 7);
  CompileScript(".pst kept = 1\n.pst made + 1\n.pjp x1 = 5 l\n.rsp r\n.don d\n");
  for (const char* name : {"MADE", "X1", "R", "D"}) {
    // Asserted because the next line dereferences the result.
    ASSERT_NE(g_Variables.Find(name), nullptr) << name;
    EXPECT_EQ(g_Variables.Find(name)->value, 0);
  }
  EXPECT_EQ(g_Variables.Find("KEPT")->value, 7);  // declared, not set
  EXPECT_EQ(g_Variables.Find("5"), nullptr);
  // KEPT, MADE, X1, R and D make five. The label L and the number 5 must not be counted.
  EXPECT_EQ(g_Variables.Count(), 5u);
}

TEST_F(Compile, AFailedCompileKeepsWhatItBuiltAndLeaksNothing) {
  // The pools are shared by the whole program and may already hold blocks, so usage is compared
  // with these starting values and not with zero.
  size_t links = 0, args = 0, commands = 0;
  BlockPool12.GetUsage(&links, nullptr, nullptr, nullptr);
  BlockPool24.GetUsage(&args, nullptr, nullptr, nullptr);
  BlockPool32.GetUsage(&commands, nullptr, nullptr, nullptr);
  // Each text builds a message and a GRP and then fails in its third command: on a bad operator, a
  // two-letter reset name or a missing choice text. That is why two commands remain every time.
  for (const char* text : {"あ\n.grp a b\n.pjp a ! b l\n", "あ\n.grp a\n.rst ab\n", "あ\n.grp a\n.sel l\n"}) {
    // Declared inside the loop so that its destructor has returned the blocks before usage is read
    // again below.
    RecordingScript script;
    EXPECT_THROW(script.Compile(text, "test.txt"), ExceptionHandle);
    EXPECT_EQ(script.Count(), 2) << text;  // nothing built so far is removed
  }
  size_t now = 0;
  BlockPool12.GetUsage(&now, nullptr, nullptr, nullptr);
  EXPECT_EQ(now, links);
  BlockPool24.GetUsage(&now, nullptr, nullptr, nullptr);
  EXPECT_EQ(now, args);
  BlockPool32.GetUsage(&now, nullptr, nullptr, nullptr);
  EXPECT_EQ(now, commands);
}

}  // namespace
