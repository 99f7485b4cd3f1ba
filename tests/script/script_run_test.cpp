/*
 * Compiles short scripts, runs them and checks the result number, the log of the recording script
 * and the globals. Run either answers a number or throws an ExceptionHandle for a run-time error
 * in the script. A test can set on_command to throw from inside a command and so imitate an
 * interruption or a failure of the game. Variables, page variables, current page and scene play
 * mode are shared globals, so the fixture resets them around each test. Several tests set or clear
 * variables only after compiling, because the state at the time of the run is what counts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

#include "core/block_pools.h"
#include "core/exception_handle.h"
#include "core/random.h"
#include "host/trace.h"
#include "script/script_exception.h"
#include "script/script_globals.h"
#include "script/variables.h"
#include "tests/script/recording_script.h"

namespace {

using Log = std::vector<std::string>;

class Run : public testing::Test {
 protected:
  void SetUp() override {
    g_Variables.Clear();
    g_PageVariables.Clear();
    // No test starts from page -5, so any other value afterwards shows that the run set the page.
    g_CurrentPage = -5;
    g_ScenePlayMode = 0;
  }
  void TearDown() override {
    SetUp();
    // Has to follow SetUp, which leaves the page at -5.
    g_CurrentPage = 0;
  }

  // Runs and expects the run-time error; answers its message after checking line and trace.
  static std::string RunError(TextScript& script, int page, int32_t line) {
    // The capture must exist before Run, because the trace is written before the exception arrives
    // here.
    host::TraceCapture trace;
    try {
      script.Run(page);
    } catch (const ExceptionHandle& error) {
      EXPECT_EQ(error.line, line);
      EXPECT_STREQ(error.source, "test.txt");
      EXPECT_EQ(error.type, 0);
      EXPECT_EQ(trace.Text(), "test.txt(" + std::to_string(line) + "): Runtime Error: " + error.message + "\n");
      return error.message;
    }
    // Reached only when Run returned normally; the empty answer then fails the caller's comparison
    // as well.
    ADD_FAILURE() << "no error";
    return "";
  }
};

// Five pages of messages: "あ0" before the first break, then "あ1" to "あ5".
const char kPages[] = "あ0\n\nあ1\n\nあ2\n\nあ3\n\nあ4\n\nあ5\n";

TEST_F(Run, StartsAtTheBeginningOrAfterAPage) {
  auto script = CompileScript(kPages);
  // -1 starts at the first command. Page n starts after the command PAGE n, so Run(3) below begins
  // with あ3 and does not log PAGE 3.
  EXPECT_EQ(script->Run(-1), 0);
  EXPECT_EQ(script->log, Log({"MESSAGE あ0", "PAGE 1", "MESSAGE あ1", "PAGE 2", "MESSAGE あ2", "PAGE 3", "MESSAGE あ3",
                              "PAGE 4", "MESSAGE あ4", "PAGE 5", "MESSAGE あ5"}));
  EXPECT_EQ(g_CurrentPage, 0);  // the game's PAGE sets it; the run only starts it
  EXPECT_EQ(script->end_runs, 1);
  // The text has no RETURN, but the compiled list ends with one and the run stops on it.
  EXPECT_EQ(script->CurrentCommand()->Type(), CommandType::RETURN);

  script->log.clear();
  EXPECT_EQ(script->Run(3), 0);
  EXPECT_EQ(script->log, Log({"MESSAGE あ3", "PAGE 4", "MESSAGE あ4", "PAGE 5", "MESSAGE あ5"}));
  EXPECT_EQ(g_CurrentPage, 3);

  auto ends_with_page = CompileScript("あ0\n\nあ1\n\n");
  EXPECT_EQ(ends_with_page->Run(2), 0);  // PAGE 2 is last but one: RETURN at once
  EXPECT_TRUE(ends_with_page->log.empty());
  EXPECT_EQ(g_CurrentPage, 2);
}

TEST_F(Run, APageThatCannotBeResumedIsAnErrorOnThatLine) {
  auto script = CompileScript(kPages);
  // There is no command to point at, so the error carries the requested page as its line, and page
  // is passed twice.
  for (const int page : {9, 0, -2}) EXPECT_EQ(RunError(*script, page, page), "再開できるページが見つかりません");
  auto no_command_after = CompileScript("あ\n\n");  // PAGE 1 is followed by RETURN only
  EXPECT_EQ(no_command_after->Run(1), 0);
  EXPECT_EQ(script->end_runs, 0);  // an error leaves the run without EndRun
}

TEST_F(Run, PstSetsAddsAndSubtractsWithWrap) {
  // A new variable counts from 0, so a reaches 10. The numbers wrap at 32 bits: 4294967295 becomes
  // -1, and 2147483647 + 1 becomes INT_MIN.
  auto script = CompileScript(".pst a + 5\n.pst a + 5\n.pst b = 4294967295\n.pst c = 2147483647\n.pst c + 1\n");
  script->Run(-1);
  EXPECT_EQ(GetValue("A", 0), 10);
  EXPECT_EQ(GetValue("B", 0), -1);
  EXPECT_EQ(GetValue("C", 0), INT_MIN);
  // a still holds 10 from the first script, as variables belong to no script: 10 - 3 = 7.
  script = CompileScript(".pst a - 3\n.pst d - 1\n");
  script->Run(-1);
  EXPECT_EQ(GetValue("A", 0), 7);
  EXPECT_EQ(GetValue("D", 0), -1);

  auto wrong = CompileScript("\n.pst new = b\n");
  g_Variables.Clear();  // the game clears the variables after compiling
  EXPECT_EQ(RunError(*wrong, -1, 3), "数値を指定してください。");
  ASSERT_NE(g_Variables.Find("NEW"), nullptr);  // created all the same
  EXPECT_EQ(g_Variables.Find("NEW")->value, 0);
}

// PJP to YES, else on to NO.
std::unique_ptr<RecordingScript> Branch(const std::string& condition) {
  // The empty line before each label is needed, because it makes the page break without which a
  // jump there is an error.
  return CompileScript(".pjp " + condition + " yes\nあNO\n.jmp out\n\n.lab yes\nあYES\n\n.lab out\n");
}

TEST_F(Run, PjpComparesNumbersAndVariables) {
  struct Case {
    const char* condition;
    int32_t a, b;
    bool jumps;
  };
  const Case cases[] = {
      {"a = b", 3, 3, true},    {"a = b", 3, 4, false},  {"a < b", -1, 0, true},  {"a < b", 0, 0, false},
      {"a > b", 0, -1, true},   {"a > b", 0, 0, false},  {"a = 3", 3, 0, true},   {"3 > a", 2, 0, true},
      {"a > 4294967295", 0, 0, true},  // the number reads as -1
      {"x = y", 0, 0, true},    // variables never set read as 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.condition);
    auto script = Branch(c.condition);
    // Cleared after compiling, so that x and y do not exist when the condition reads them.
    g_Variables.Clear();
    g_Variables.SetInt("A", c.a);
    g_Variables.SetInt("B", c.b);
    script->Run(-1);
    // A jump lands on the page break before its label, which is why PAGE 1 is logged ahead of
    // あYES. Without the jump, .jmp out passes over that page altogether.
    EXPECT_EQ(script->log, c.jumps ? Log({"PAGE 1", "MESSAGE あYES", "PAGE 2"}) : Log({"MESSAGE あNO", "PAGE 2"}));
  }
}

TEST_F(Run, ScenePlayTurnsPstAndPjpOff) {
  auto script = CompileScript(".pst a = 5\n.pjp 1 = 1 yes\nあNO\n\n.lab yes\n");
  g_ScenePlayMode = 1;
  script->Run(-1);
  // The default is -1, so the 0 shows that a exists but was not given 5.
  EXPECT_EQ(GetValue("A", -1), 0);
  EXPECT_EQ(script->log, Log({"MESSAGE あNO", "PAGE 1"}));
}

TEST_F(Run, RjpChoosesOneOfThreeByTheRandomGenerator) {
  auto script = CompileScript(".rjp a\n.rjp b\n.rjp c\n\n.lab a\nあA\n.jmp z\n\n.lab b\nあB\n.jmp z\n\n"
                              ".lab c\nあC\n\n.lab z\n");
  SetRandomState(1);  // a fresh generator: 41, 18467, 6334, 26500, 19169, 15724, 11478
  std::string chosen;
  for (int i = 0; i < 7; ++i) {
    script->log.clear();
    script->Run(-1);
    // Entry 0 is the page break the jump landed on and entry 1 the message, whose last byte is the
    // letter of the target.
    chosen += script->log.at(1).back();
  }
  // Each run uses one number modulo 3: 41 leaves 2 and chooses C, 6334 leaves 1 and chooses B,
  // 11478 leaves 0 and chooses A.
  EXPECT_EQ(chosen, "CCBBCBA");

  // Two targets in a row are too few and four too many; both errors name the line of the first
  // RJP.
  for (const char* run : {".rjp a\n.rjp b\nあ\n\n.lab a\n\n.lab b\n", ".rjp a\n.rjp a\n.rjp a\n.rjp a\n\n.lab a\n"})
    EXPECT_EQ(RunError(*CompileScript(run), -1, 2), "RJP: ジャンプ先を３つ指定してください。");
}

TEST_F(Run, JumpErrorsCarryTheLineOfTheCommandThatJumped) {
  EXPECT_EQ(RunError(*CompileScript("あ\n.jmp nope\n"), -1, 3), "ラベルが見つかりません。[NOPE]");
  // A label without a page break compiles. The error comes only when something jumps to it, and it
  // carries the line of the jump, not that of the label.
  EXPECT_EQ(RunError(*CompileScript(".lab top\nあ\n.jmp top\n"), -1, 4), "ラベルの直前にページ区切りがありません");
  EXPECT_EQ(RunError(*CompileScript("\n\n.pjp 1 = 1 gone\n"), -1, 4), "ラベルが見つかりません。[GONE]");
  // A message written on line 10 reports line 11.
  auto script = CompileScript("\n\n\n\n\n\n\n\n\nあ\n");
  script->on_command = [](const ScriptCommand& command) {
    if (command.Type() != CommandType::MESSAGE) return;
    TextScript::ScriptError2 error;
    error.line = command.Line();
    std::snprintf(error.text, sizeof error.text, "bad");
    throw error;
  };
  EXPECT_EQ(RunError(*script, -1, 11), "bad");
}

TEST_F(Run, ErrorsByCodeAreReportedWithTheirTableText) {
  auto script = CompileScript("あ\n");
  script->on_command = [](const ScriptCommand&) { throw TextScript::ScriptError{42, 5}; };
  EXPECT_EQ(RunError(*script, -1, 42), "0005: 使われている変数は存在しません");
}

TEST_F(Run, ResetsZeroVariablesByFirstLetter) {
  struct Case {
    const char* command;
    std::vector<int32_t> values;  // A, AB, A1, ac, BA
  };
  // RST zeroes the names that begin with the letter and RSX all the others. Case does not count,
  // so ac goes with A.
  const Case cases[] = {
      {".rst a\n", {0, 0, 0, 0, 1}},
      {".rsx a\n", {1, 1, 1, 1, 0}},
      {".rsp ab\n", {1, 0, 1, 1, 1}},
  };
  for (const Case& c : cases) {
    auto script = CompileScript(c.command);
    std::vector<int32_t> values;
    for (const char* name : {"A", "AB", "A1", "ac", "BA"}) g_Variables.SetInt(name, 1);
    script->Run(-1);
    for (const char* name : {"A", "AB", "A1", "ac", "BA"}) values.push_back(GetValue(name, -1));
    EXPECT_EQ(values, c.values) << c.command;
  }
}

TEST_F(Run, ClmSkipsItsRunAndOtherTypesGoOn) {
  auto script = CompileScript(".clm あ\n.clm い\n.clm う\n.lgr x\n.don d\n.rms え\n.dof\n.dgr g\n.grp g\n");
  ScriptCommand* clm = script->FirstCommand();
  // Execute answers the command to go on with; from the second CLM of the row that is the same
  // LGR.
  EXPECT_EQ(clm->Execute()->Type(), CommandType::LGR);  // past the whole run
  EXPECT_EQ(clm->NextCommand()->Execute()->Type(), CommandType::LGR);
  script->Run(-1);
  EXPECT_EQ(script->log, Log({"GRP G"}));

  RecordingScript made;
  // Execute must answer the next command for each of these types, which for the last command is
  // null.
  for (const int type : {6, 7, 32, 33}) {
    ScriptCommand* command = made.NewNode();
    command->SetType(static_cast<CommandType>(type));
    made.Insert(nullptr, command);
  }
  for (const ScriptCommand* command = made.FirstCommand(); command != nullptr; command = command->NextCommand())
    EXPECT_EQ(const_cast<ScriptCommand*>(command)->Execute(), command->NextCommand());
}

TEST_F(Run, InterruptionsBecomeResults) {
  struct Case {
    int32_t code;
    int result;
    bool saves_page;
  };
  // An interruption ends the run at once, and an abort gives the same 0 as a normal end.
  const Case cases[] = {
      {SCRIPTEXC_TITLE, 1, true},
      {SCRIPTEXC_LOAD, 2, true},
      {SCRIPTEXC_BACK, 3, false},  // the step back saves nothing
      {SCRIPTEXC_ABORT, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    auto script = CompileScript(".pst a = 5\nあ\nあ2\n");
    g_PageVariables.Clear();
    // OLD stands for the copy of an earlier page: a new copy removes it, and without one it stays.
    g_PageVariables.SetInt("OLD", 1);
    script->on_command = [&](const ScriptCommand&) { throw ScriptException{c.code}; };
    EXPECT_EQ(script->Run(-1), c.result);
    EXPECT_EQ(script->end_runs, 1);
    EXPECT_TRUE(script->log.empty());
    if (c.saves_page) {
      EXPECT_EQ(g_PageVariables.Count(), 1u);
      EXPECT_EQ(GetValue("A", 0), 5);
      EXPECT_EQ(g_PageVariables.Find("A")->value, 5);
    } else {
      EXPECT_NE(g_PageVariables.Find("OLD"), nullptr);
    }
  }
}

// Both types end the run with 0 and with EndRun called, unlike errors in the script, which leave
// Run as an exception. Only type 0 is traced.
TEST_F(Run, ErrorsOfTheProgramEndTheRunQuietlyOnlyWhenTheyAreTheQuit) {
  for (const int type : {1, 0}) {
    auto script = CompileScript("あ\nあ2\n");
    script->on_command = [type](const ScriptCommand&) {
      throw ExceptionHandle().SetSource("picture", 7).Format(type, nullptr, "gone");
    };
    host::TraceCapture trace;
    EXPECT_EQ(script->Run(-1), 0);
    EXPECT_EQ(script->end_runs, 1);
    if (type == 1) {
      EXPECT_EQ(trace.Text(), "");
    } else {
      EXPECT_EQ(trace.Lines().at(0), "Exception Error:\n");
      EXPECT_NE(trace.Text().find(" Message: gone"), std::string::npos);
    }
  }
}

TEST_F(Run, AScriptGivesEveryPoolElementBack) {
  size_t before[3] = {}, after[3] = {};
  // BlockPool16 is not compared, because it holds the variables, and these outlive the script.
  BlockPool* pools[3] = {&BlockPool12, &BlockPool24, &BlockPool32};
  for (int i = 0; i < 3; ++i) pools[i]->GetUsage(&before[i], nullptr, nullptr, nullptr);
  {
    auto script = CompileScript(std::string(kPages) + ".grp a b\n.sel l あ\n");
    script->Run(-1);
    pools[2]->GetUsage(&after[2], nullptr, nullptr, nullptr);
    EXPECT_GT(after[2], before[2]);  // the commands are pool records
  }
  for (int i = 0; i < 3; ++i) {
    pools[i]->GetUsage(&after[i], nullptr, nullptr, nullptr);
    EXPECT_EQ(after[i], before[i]) << i;
  }
}

}  // namespace
