/*
 * Keeps every user-facing message as a row of one table, with an English and a Japanese pattern
 * whose `{NAME}` placeholders stand for arguments. The table is indexed directly by `TextId`, and
 * a compile-time check guarantees that this works. `CText::In` renders a text by taking the
 * pattern of the chosen language and replacing each placeholder with the argument at that name's
 * position. Positions are fixed by the order in which names first appear in the English pattern,
 * so the Japanese pattern may name them in another order. `InFile` picks between the two
 * file-prefix patterns, and the other texts can be nested inside it as arguments.
 */
#include "texts/shown_text.h"

#include <algorithm>
#include <iterator>

namespace {

// The table: one row per id, in the order of the ids.
constexpr CTextRow kRows[] = {
    {TextId::kHelp,
     "Usage:\n"
     "  cadpreview run [OPTION...] PROGRAM [TOOL-OPTION...]\n"
     "  cadpreview draw [--selection FILE] [--out PICTURE] RESULT-FILE\n"
     "  cadpreview menu [--out PICTURE] SETTINGS-FILE\n"
     "  cadpreview --help\n"
     "  cadpreview --version\n"
     "\n"
     "run: runs a drawing tool as the host does (in a scratch folder, temp.txt in,\n"
     "jwc_temp.txt out) and draws the selection (grey) and its result (black) as\n"
     "an SVG picture. Everything after PROGRAM goes to the tool unchanged, e.g.\n"
     "  cadpreview run --selection temp.txt kessra /T5-2\n"
     "  cadpreview run --point 0,0 --point 100,0 --point 50,80 madrel /5.7\n"
     "  cadpreview run --dxf plan.dxf --layer road --out ticks.dxf kessra /T5-2\n"
     "PROGRAM is a path, or the name of a program beside cadpreview (on Windows\n"
     "in any case, with or without .exe: madrel, Madrel, Madrel.exe).\n"
     "  --selection FILE       the selection file to give the tool\n"
     "  or a selection described, in picking order:\n"
     "  --point X,Y            a picked point\n"
     "  --segment X1,Y1,X2,Y2  a selected line segment\n"
     "  --arc CX,CY,R,A1,A2    a selected arc, counter-clockwise from A1 to A2 degrees\n"
     "  --circle CX,CY,R       a selected circle\n"
     "  --scale S              the scale of the current layer group (default 1)\n"
     "  --group G              the current layer group, 0 to 15 (default 0)\n"
     "  --angle A              the reference angle in degrees (the \"hk\" line)\n"
     "  or a selection from a DXF drawing (its points, lines, arcs, circles and 2D\n"
     "  polylines; other entities are skipped and counted), with --point and the\n"
     "  options above as needed:\n"
     "  --dxf FILE             the drawing, an ASCII DXF file of any version\n"
     "  --layer NAME           take the elements of layer NAME only (repeatable;\n"
     "                         default: every layer)\n"
     "  --point-layer NAME     the picked points: the POINT entities and polyline\n"
     "                         vertices of layer NAME, in file order\n"
     "  --work FOLDER          run in FOLDER and leave temp.txt and jwc_temp.txt there;\n"
     "                         without a selection given, FOLDER's own temp.txt is used\n"
     "\n"
     "draw: draws an existing result file, with its selection file if given.\n"
     "menu: draws a menu settings file as the menu shows it, every tab on one\n"
     "sheet, and lists every problem in it with its line number.\n"
     "--version: prints the version of the programs.\n"
     "\n"
     "  --out PICTURE          write the SVG picture to PICTURE (default: standard output);\n"
     "                         a name ending in .dxf gets the drawing as DXF instead\n"
     "\n"
     "Exit status: 0 done; 1 the tool reported a problem, or a file is missing or\n"
     "has lines that cannot be read (each is named); 2 wrong arguments.\n"
     "Messages are in English, or in Japanese where the system's language is\n"
     "Japanese; the pictures and DXF drawings are the same in every language.\n",
     "使い方:\n"
     "  cadpreview run [OPTION...] PROGRAM [TOOL-OPTION...]\n"
     "  cadpreview draw [--selection FILE] [--out PICTURE] RESULT-FILE\n"
     "  cadpreview menu [--out PICTURE] SETTINGS-FILE\n"
     "  cadpreview --help\n"
     "  cadpreview --version\n"
     "\n"
     "run: CAD 本体と同じようにツールを実行し（作業用のフォルダーで temp.txt を渡し、\n"
     "jwc_temp.txt を受け取ります）、選択（灰色）と結果（黒）を SVG の図に描きます。\n"
     "PROGRAM より後ろは、すべてそのままツールに渡します。例:\n"
     "  cadpreview run --selection temp.txt kessra /T5-2\n"
     "  cadpreview run --point 0,0 --point 100,0 --point 50,80 madrel /5.7\n"
     "  cadpreview run --dxf plan.dxf --layer road --out ticks.dxf kessra /T5-2\n"
     "PROGRAM はパスか、cadpreview と同じフォルダーにあるプログラムの名前です\n"
     "（Windows では大文字・小文字を問わず、.exe も省けます: madrel、Madrel、\n"
     "Madrel.exe）。\n"
     "  --selection FILE       ツールに渡す選択ファイル\n"
     "  または、指示した順に書く選択:\n"
     "  --point X,Y            指示点\n"
     "  --segment X1,Y1,X2,Y2  選択した線分\n"
     "  --arc CX,CY,R,A1,A2    選択した円弧（A1 度から A2 度まで反時計回り）\n"
     "  --circle CX,CY,R       選択した円\n"
     "  --scale S              現在のレイヤグループの縮尺（既定値 1）\n"
     "  --group G              現在のレイヤグループ、0～15（既定値 0）\n"
     "  --angle A              基準角度（度。\"hk\" 行）\n"
     "  または、DXF 図面から取り出す選択（点、線分、円弧、円、二次元のポリライン。\n"
     "  ほかの図形は読み飛ばして数を知らせます）。必要なら --point と上のオプション\n"
     "  も付けます:\n"
     "  --dxf FILE             図面。版を問わない ASCII 形式の DXF ファイル\n"
     "  --layer NAME           レイヤ NAME の要素だけを取り出す（何度でも指定可。\n"
     "                         既定値: 全レイヤ）\n"
     "  --point-layer NAME     指示点にする、レイヤ NAME の POINT とポリラインの頂点\n"
     "                         （ファイルの順）\n"
     "  --work FOLDER          FOLDER で実行し、temp.txt と jwc_temp.txt を残す。\n"
     "                         選択を指定しなければ FOLDER の temp.txt を使う\n"
     "\n"
     "draw: 既存の結果ファイルを描きます。選択ファイルを指定すれば、それも描きます。\n"
     "menu: メニュー設定ファイルを、メニューの表示どおりに全タブを 1 枚に描き、\n"
     "その中の問題を行番号付きですべて挙げます。\n"
     "--version: プログラムのバージョンを表示します。\n"
     "\n"
     "  --out PICTURE          SVG の図を PICTURE に書く（既定値: 標準出力）。\n"
     "                         名前が .dxf で終わるときは DXF 図面を書く\n"
     "\n"
     "終了コード: 0 完了。1 ツールが問題を報告した、またはファイルがない・読めない\n"
     "行がある（それぞれ知らせます）。2 引数の誤り。\n"
     "メッセージは、システムの言語が日本語なら日本語、ほかは英語です。図と DXF\n"
     "図面は、どの言語でも同じものを書きます。\n"},
    {TextId::kUsageHint, "(cadpreview --help tells how to use it)", "（使い方は cadpreview --help で表示します）"},
    {TextId::kNoCommand, "no command given", "コマンドが指定されていません"},
    {TextId::kUnknownCommand, "unknown command \"{WORD}\"", "「{WORD}」というコマンドはありません"},
    {TextId::kOptionNeedsValue, "{OPTION} needs a value", "{OPTION} の後に値がありません"},
    {TextId::kUnknownOption, "unknown option {OPTION}", "{OPTION} というオプションはありません"},
    {TextId::kNoProgramToRun, "no program to run", "実行するプログラムが指定されていません"},
    {TextId::kNoFileToDraw, "no file to draw", "描くファイルが指定されていません"},
    {TextId::kOneFileOnly, "one file only, then nothing: \"{WORD}\"",
     "ファイルは 1 つだけ指定します。「{WORD}」は余分です"},
    {TextId::kSelectionAndDescription, "--selection and a described selection exclude each other",
     "--selection と、指示した順に書く選択（--point など）は一緒に使えません"},
    {TextId::kSelectionAndDxf, "--selection and --dxf exclude each other", "--selection と --dxf は一緒に使えません"},
    {TextId::kLayersWithoutDxf, "--layer and --point-layer choose layers of a --dxf drawing",
     "--layer と --point-layer は、--dxf で指定した図面のレイヤを選ぶオプションです"},
    {TextId::kElementOptionTakes, "{OPTION} takes {FORM} (decimal numbers), not \"{VALUE}\"",
     "{OPTION} には {FORM}（10 進数）を書きます。「{VALUE}」は使えません"},
    {TextId::kScaleTakes, "--scale takes a whole number above 0, not \"{VALUE}\"",
     "--scale には 0 より大きい整数を書きます。「{VALUE}」は使えません"},
    {TextId::kGroupTakes, "--group takes a layer group from 0 to 15, not \"{VALUE}\"",
     "--group には 0～15 のレイヤグループを書きます。「{VALUE}」は使えません"},
    {TextId::kAngleTakes, "--angle takes a number of degrees, not \"{VALUE}\"",
     "--angle には角度（度）を数で書きます。「{VALUE}」は使えません"},

    {TextId::kNoProgram, "no program {NAME}: looked for {PATH}",
     "プログラム {NAME} が見つかりません（{PATH} を探しました）"},
    {TextId::kCannotReadSelection, "cannot read the selection file {FILE}", "選択ファイル {FILE} を読めません"},
    {TextId::kCannotReadResult, "cannot read the result file {FILE}", "結果ファイル {FILE} を読めません"},
    {TextId::kCannotReadSettings, "cannot read the settings file {FILE}", "設定ファイル {FILE} を読めません"},
    {TextId::kCannotReadDxf, "cannot read the DXF file {FILE}", "DXF ファイル {FILE} を読めません"},
    {TextId::kCannotMakeRunFolder, "cannot make a folder to run in: {FOLDER}",
     "実行用のフォルダーを作れません: {FOLDER}"},
    {TextId::kCannotRemoveOldResult, "cannot remove the old {FILE}", "前回の {FILE} を削除できません"},
    {TextId::kCannotWriteSelection, "cannot write {FILE}", "{FILE} に書き込めません"},
    {TextId::kCannotStart, "cannot start {PROGRAM}", "{PROGRAM} を起動できません"},
    {TextId::kToolEndedWithStatus, "({TOOL} ended with exit status {N})", "（{TOOL} は終了コード {N} で終わりました）"},
    {TextId::kToolLeftNoResult, "(no jwc_temp.txt)", "（jwc_temp.txt はありません）"},
    {TextId::kToolWroteNoResult, "{TOOL} wrote no jwc_temp.txt", "{TOOL} が jwc_temp.txt を書きませんでした"},
    {TextId::kCannotWritePictureToOutput, "cannot write the picture to standard output",
     "図を標準出力に書き込めません"},
    {TextId::kCannotWritePicture, "cannot write the picture {FILE}", "図を {FILE} に書き込めません"},

    {TextId::kInFile, "{FILE}: {PROBLEM}", "{FILE}: {PROBLEM}"},
    {TextId::kInFileLine, "{FILE} line {N}: {PROBLEM}", "{FILE} {N} 行目: {PROBLEM}"},
    {TextId::kLineSkipped, "{PROBLEM}; skipped", "{PROBLEM}。この行は飛ばします"},
    {TextId::kMoreLinesSkipped, "{FILE}: {N} more lines skipped", "{FILE}: ほかにも {N} 行を飛ばしました"},
    {TextId::kMoreLeftOutOfPicture, "{FILE}: {N} more figures left out of the picture",
     "{FILE}: ほかにも図形を {N} 個、図に描きませんでした"},

    {TextId::kCutText, "{TEXT}... ({N} bytes in all)", "{TEXT}…（全体で {N} バイト）"},
    {TextId::kMoreNumbersThanKind, "more numbers than a \"{KIND}\" line has", "「{KIND}」の行としては数が多すぎます"},
    {TextId::kMoreNumbersThanSegment, "more numbers than a segment line has", "線分の行としては数が多すぎます"},
    {TextId::kTooFewNumbers, "too few numbers", "数が足りません"},
    {TextId::kFieldNotNumber, "\"{FIELD}\" is not a number", "「{FIELD}」は数ではありません"},
    {TextId::kNumberTooLarge, "the number \"{FIELD}\" is too large to read", "数「{FIELD}」は大きすぎて読めません"},
    {TextId::kBeyondDrawable, "the number {NUMBER} is larger than 1e12 in size; the figure is left out of the picture",
     "数 {NUMBER} は絶対値が 1e12 を超えています。この図形は図に描きません"},
    {TextId::kArcNumberCount, "a \"ci\" line has 3, or 5 to 7 numbers", "「ci」の行の数は 3 個か、5～7 個です"},
    {TextId::kRadiusBelowZero, "the radius is below 0", "半径が 0 より小さくなっています"},
    {TextId::kNoKindOfLine, "\"{FIELD}\" begins no kind of line the host draws",
     "「{FIELD}」で始まる行は、CAD 本体が描く種類の行ではありません"},
    {TextId::kMoreFieldsThanAnyKind, "more fields than any line kind has",
     "項目が多すぎて、どの種類の行でもありません"},

    {TextId::kDxfBinary, "a binary DXF file: save the drawing as an ASCII DXF",
     "バイナリ形式の DXF ファイルです。ASCII 形式の DXF で保存し直してください"},
    {TextId::kDxfNotDxf, "not a DXF file: it does not begin with a SECTION",
     "DXF ファイルではありません（SECTION で始まっていません）"},
    {TextId::kDxfEntityLeftOut, "{KIND}: {PROBLEM}; the entity is left out", "{KIND}: {PROBLEM}。この図形は除きます"},
    {TextId::kDxfPartProblem, "{PART}: {PROBLEM}", "{PART}: {PROBLEM}"},
    {TextId::kDxfNotFinite, "group {CODE}: \"{VALUE}\" is no finite number",
     "グループ {CODE}: 「{VALUE}」は数として読めないか、大きすぎます"},
    {TextId::kDxfGroupBeforeVertex, "group {CODE} before the vertex's x (group 10)",
     "頂点の x（グループ 10）より前にグループ {CODE} があります"},
    {TextId::kDxfNoGroupCode, "\"{TEXT}\" is no group code: the rest of the file is not read",
     "「{TEXT}」はグループ コードではありません。ここから後ろは読みません"},
    {TextId::kDxfEndsBeforeEof, "the file ends before its EOF: it may be cut short",
     "EOF の前でファイルが終わっています。途中で切れているかもしれません"},
    {TextId::kDxfKindIn3D, "{KIND} (3D)", "{KIND}（三次元）"},
    {TextId::kDxfKindInPaperSpace, "{KIND} (paper space)", "{KIND}（ペーパー空間）"},
    {TextId::kDxfKindOnPointLayer, "{KIND} (on the point layer)", "{KIND}（指示点のレイヤ上）"},
    {TextId::kDxfSkipped, "{FILE}: skipped {N} {KIND}", "{FILE}: {KIND} を {N} 個読み飛ばしました"},
    {TextId::kDxfSkippedMoreKinds, "{FILE}: skipped {N} more entities of {COUNT} other kinds",
     "{FILE}: ほかにも {COUNT} 種類の図形を {N} 個読み飛ばしました"},
    {TextId::kDxfNoSuchLayer, "{FILE}: no entity the tools can take on a layer \"{NAME}\"",
     "{FILE}: レイヤ「{NAME}」には、ツールが取り出せる図形がありません"},
    {TextId::kDxfNoPointOnPointLayer,
     "{FILE}: the point layer \"{NAME}\" holds no point or polyline vertex; nothing was run",
     "{FILE}: 指示点のレイヤ「{NAME}」には、点もポリラインの頂点もありません。何も実行していません"},
    {TextId::kDxfMoreLeftOut, "{FILE}: {N} more entities left out", "{FILE}: ほかにも図形を {N} 個除きました"},
    {TextId::kDxfArcsNotComputable,
     "{FILE}: {N} polyline stretches whose arcs cannot be computed (numbers too large); left out",
     "{FILE}: 円弧を計算できないポリラインの区間が {N} 個あります（数が大きすぎます）。除きました"},

    {TextId::kMenuSavedAsUtf8,
     "the file is saved in UTF-8, but Tabbo reads code page 932 (Shift-JIS) and takes none of its Japanese "
     "keys: save it again in code page 932 (in Notepad: Save As, encoding ANSI)",
     "UTF-8 で保存されています。Tabbo はコード ページ 932（シフト JIS）で読むので、日本語のキーを一つも"
     "読み取れません。コード ページ 932 で保存し直してください（メモ帳では「名前を付けて保存」で、"
     "エンコードを「ANSI」にします）"},
    {TextId::kMenuUnknownKey, "unknown key \"{KEY}\"; the line is ignored",
     "「{KEY}」というキーはありません。この行は無視されます"},
    {TextId::kMenuNearKey, "unknown key \"{KEY}\", probably \"{MEANT}\"; the line is ignored",
     "「{KEY}」というキーはありません。「{MEANT}」の誤りではありませんか。この行は無視されます"},
    {TextId::kMenuFullWidthBlank,
     "unknown key \"{KEY}\": a full-width blank after \"{MEANT}\", where a half-width one belongs; the line is "
     "ignored",
     "「{KEY}」というキーはありません。「{MEANT}」の後の空白が全角です。半角の空白にしてください。"
     "この行は無視されます"},
    {TextId::kMenuNoBlankAfterKey,
     "unknown key \"{KEY}\": no blank between \"{MEANT}\" and its value; the line is ignored",
     "「{KEY}」というキーはありません。「{MEANT}」と値の間に半角の空白を入れてください。この行は無視されます"},
    {TextId::kMenuTabKeyFullWidthBlank,
     "\"{KEY}\": a full-width blank after \"{MEANT}\", where a half-width one belongs; Tabbo reads it all as the key, "
     "and the tab's name is lost",
     "「{KEY}」: 「{MEANT}」の後の空白が全角です。半角の空白にしてください。Tabbo は全体をキーと読むので、"
     "タブの名称がなくなります"},
    {TextId::kMenuTabKeyNoBlank,
     "\"{KEY}\": no blank between \"{MEANT}\" and its value; Tabbo reads it all as the key, and the tab's name is lost",
     "「{KEY}」: 「{MEANT}」と値の間に半角の空白を入れてください。Tabbo は全体をキーと読むので、タブの名称が"
     "なくなります"},
    {TextId::kMenuBeforeButtonNumber, "\"{KEY}\" before any \"ボタン番号\" line; ignored",
     "「ボタン番号」の行より前に「{KEY}」があります。この行は無視されます"},
    {TextId::kMenuButtonOutOfRange,
     "button number {N} is outside 0 to 49; the line and the lines of its button are ignored",
     "ボタン番号 {N} は 0～49 の範囲の外です。この行と、このボタンの行は無視されます"},
    {TextId::kMenuTabOutOfRange,
     "tab index {N} (the last character of \"{KEY}\") is outside 0 to 4; the line is ignored",
     "タブ番号 {N}（「{KEY}」の最後の文字）は 0～4 の範囲の外です。この行は無視されます"},
    {TextId::kMenuNeverShownPosition, "button number {N} is position 0 of tab {TAB}, which is never shown",
     "ボタン番号 {N} はタブ {TAB} の位置 0 で、この位置は表示されません"},
    {TextId::kMenuPictureProblem, "picture \"{FILE}\" {PROBLEM}; {CONSEQUENCE}",
     "画像「{FILE}」{PROBLEM}。{CONSEQUENCE}"},
    {TextId::kMenuFallbackProblem, "\"{FILE}\", the picture shown in place of a missing one, {PROBLEM}; {CONSEQUENCE}",
     "ない画像の代わりに表示する「{FILE}」{PROBLEM}。{CONSEQUENCE}"},
    {TextId::kMenuCommandMissing, "command file \"{FILE}\" is missing",
     "起動文のバッチ ファイル「{FILE}」がありません"},
    {TextId::kMenuButtonsWithoutPicture,
     "tab {TAB}: the buttons at positions {POSITIONS} have no picture; Tabbo shows \"{MESSAGE}\" and \"BitS0.bmp\" "
     "for each",
     "タブ {TAB}: 位置 {POSITIONS} のボタンに画像がありません。Tabbo はボタンごとに「{MESSAGE}」と表示し、"
     "BitS0.bmp を表示します"},
    {TextId::kPictureMissing, "is missing", "がありません"},
    {TextId::kPictureUnreadable, "cannot be read", "を読めません"},
    {TextId::kPictureNotBmp, "is no BMP file (it does not begin with \"BM\")",
     "は BMP ファイルではありません（「BM」で始まっていません）"},
    {TextId::kPictureHeaderPastEnd, "is cut short: its headers reach past the end of the file",
     "は途中で切れています（ヘッダーがファイルの終わりを越えています）"},
    {TextId::kPictureUnsupportedFormat,
     "is a kind of BMP file Tabbo cannot draw (header size, bits per pixel or compression)",
     "は Tabbo の描けない種類の BMP ファイルです（ヘッダーの大きさ、1 画素のビット数、圧縮の方式のどれか）"},
    {TextId::kPictureSizeNotDrawable, "has a width or height that cannot be drawn", "の幅か高さが描けない値です"},
    {TextId::kPictureExpandsTooLarge, "is run-length compressed and would expand beyond {N} MiB",
     "はランレングス圧縮で、展開すると {N} MiB を超えます"},
    {TextId::kPictureFileTooLarge, "is larger than {N} MiB", "は {N} MiB を超えています"},
    {TextId::kPictureColorTablePastEnd, "is cut short: its colour table reaches past the end of the file",
     "は途中で切れています（カラー テーブルがファイルの終わりを越えています）"},
    {TextId::kPicturePixelsPastEnd, "is cut short: its pixel rows reach past the end of the file",
     "は途中で切れています（画素の行がファイルの終わりを越えています）"},
    {TextId::kButtonShowsFallback, "Tabbo shows a message and \"BitS0.bmp\" instead",
     "Tabbo はメッセージを表示し、代わりに BitS0.bmp を描きます"},
    {TextId::kButtonEndsMenu, "Tabbo shows a message and ends the menu",
     "Tabbo はメッセージを表示し、メニューを終えます"},
    {TextId::kButtonShowsNoPicture, "Tabbo shows a message and no picture",
     "Tabbo はメッセージを表示し、ボタンは画像なしになります"},
    {TextId::kFallbackMissingShowsNoPicture, "a button whose picture is missing shows two messages and no picture",
     "画像のないボタンはメッセージが 2 つ出て、画像なしになります"},
    {TextId::kFallbackMissingEndsMenu, "a button whose picture is missing shows two messages and ends the menu",
     "画像のないボタンはメッセージが 2 つ出て、メニューが終わります"},
};

// Runs at compile time. It checks that row i carries the id whose value is i, and that there is
// one row per id. Both must hold because `TextRowOf` indexes the array by the id's value and never
// searches it.
constexpr bool RowsInIdOrder() {
  for (size_t i = 0; i < std::size(kRows); ++i) {
    // A row inserted out of place, or a missing row, shifts every later row. The check fails at
    // that row instead of letting a message come out under the wrong id.
    if (kRows[i].id != static_cast<TextId>(i)) return false;
  }
  // This catches rows missing at the end and extra rows past `TextId::kCount`. Neither shows up as
  // a mismatch in the loop above.
  return std::size(kRows) == static_cast<size_t>(TextId::kCount);
}
static_assert(RowsInIdOrder(), "every TextId has its row, in the order of the ids");

// The placeholder names of `pattern` ("{FILE}" gives FILE), each once, in
// the order first named.
std::vector<std::string> PlaceholderNames(const std::string& pattern) {
  // The result's order is the argument order for every caller. For "{FILE}: skipped {N} {KIND}"
  // the names are FILE, N, KIND, so argument 0 fills FILE, argument 1 fills N and argument 2 fills
  // KIND.
  std::vector<std::string> names;
  // Each search resumes one character past the last `{` found. A brace that opens no placeholder
  // therefore only costs one more search.
  for (size_t open = pattern.find('{'); open != std::string::npos; open = pattern.find('{', open + 1)) {
    size_t close = pattern.find('}', open);
    // A `{` with no `}` after it ends the scan, so names after an unclosed brace are never
    // collected.
    if (close == std::string::npos) break;
    std::string name = pattern.substr(open + 1, close - open - 1);
    // A name that appears twice keeps its first position. Both places in the pattern then take the
    // same argument, and the argument count equals the number of distinct names.
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
  return names;
}

}  // namespace

// The lookup is valid for every id below `TextId::kCount` because the static_assert above ties the
// row index to the id. `kCount` itself has no row.
const CTextRow& TextRowOf(TextId id) { return kRows[static_cast<size_t>(id)]; }

CText InFile(const std::string& fileName, size_t lineNumber, const CText& problem) {
  // The arguments are passed in the order FILE, N, PROBLEM, which matches the order in which the
  // English pattern names them.
  if (lineNumber > 0) return Text(TextId::kInFileLine, fileName, lineNumber, problem);
  // The line number is left out here, so FILE and PROBLEM are arguments 0 and 1, matching the
  // "{FILE}: {PROBLEM}" pattern.
  return Text(TextId::kInFile, fileName, problem);
}

// Renders the text in `language`. Every nested argument is rendered in the same language, so a
// problem passed to `InFile` or `kLineSkipped` never mixes English and Japanese.
std::string CText::In(platform::Language language) const {
  // A text without an id carries its own finished string. It is returned unchanged in every
  // language, and it is what a nested argument such as a file name or a number usually renders to.
  if (!m_id) return m_verbatim;
  const CTextRow& row = TextRowOf(*m_id);
  // The names come from the English pattern even when Japanese is asked for. Callers therefore
  // order arguments one way for both languages. For `kDxfSkipped`, N is argument 1 and KIND is
  // argument 2, although the Japanese pattern names KIND first.
  const std::vector<std::string> names = PlaceholderNames(row.english);
  // Any language other than `kJapanese` gets the English pattern.
  const std::string pattern = language == platform::Language::kJapanese ? row.japanese : row.english;
  std::string text;
  size_t done = 0;
  // The next search starts at `done`, just past the last placeholder, so text already copied is
  // not scanned again.
  for (size_t open = pattern.find('{'); open != std::string::npos; open = pattern.find('{', done)) {
    size_t close = pattern.find('}', open);
    // An unclosed `{` stops the substitution. The brace and everything after it are then copied
    // unchanged by the final append.
    if (close == std::string::npos) break;
    const std::string name = pattern.substr(open + 1, close - open - 1);
    // `index` is the name's position in the English order. A name the English pattern lacks gets
    // an index equal to the number of English names.
    const size_t index = static_cast<size_t>(std::find(names.begin(), names.end(), name) - names.begin());
    // Copies the literal text between the previous placeholder and this one. For "{FILE} line {N}:
    // {PROBLEM}" with done = 6 and open = 12, this copies " line ".
    text += pattern.substr(done, open - done);
    // When no argument exists at that index, the bare name is written without its braces. For
    // example, a `kInFile` text built with only one argument prints "a.txt: PROBLEM".
    text += index < m_arguments.size() ? m_arguments[index].In(language) : name;
    done = close + 1;
  }
  // Appends whatever follows the last placeholder. For a pattern with no braces, such as "no
  // command given", that is the whole pattern.
  return text + pattern.substr(done);
}
