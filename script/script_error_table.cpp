/*
 * Gives the message text for a numbered script error.
 */
#include "script/script_error_table.h"

// The position is the code, so the order must stay. The array size is fixed: a missing entry would
// leave a null pointer at the end.
const char* const ScriptErrorTable[kScriptErrorCount] = {
    "0000: None",
    "0001: 不明なコマンドです",
    "0002: 文字列の書き方に間違いがあります",
    "0003: ラベルはすでに定義されています",
    "0004: ラベルが定義されていません",
    "0005: 使われている変数は存在しません",
    "0006: パラメータの指定に間違いがあります",
    "0007: 対応する IF コマンドがありません",
    "0008: 対応する WHILE / SWITCH コマンドがありません",
    "0009: 計算式に間違いがあります",
    "0010: 音楽番号が範囲を超えています",
    "0011: CG番号が範囲を超えています",
    "0012: CGデータがロードされていません",
    "0013: スプライトが作成されていません",
    "0014: メニューが見つかりません",
    "0015: 文字列以外で全角文字が使われています",
};

const char* ScriptErrorText(int32_t code) {
  return code >= 0 && code < kScriptErrorCount ? ScriptErrorTable[code] : ScriptErrorTable[0];
}
