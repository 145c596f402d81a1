// What cadpreview tells its user, in the user's language: every text it can
// show has one row in one table, in English and in Japanese (shown_text.cpp),
// and the modules it shows texts of (the line and DXF readers, the menu
// checker, the preview itself) name a row and its arguments, a CText,
// instead of spelling the text. The program words a CText in the language
// it speaks when it prints; the files it writes (pictures, DXF drawings) get
// the English wording whatever the language, so they are the same everywhere.
//
// Adding a text: an id below, its row in shown_text.cpp in both languages
// (the compiler names a missing or misplaced row), and its entry in every
// guide of each language (tests/guides checks them).
//
// A row's texts are UTF-8. A placeholder is a name in braces, "{FILE}"; the
// guides write it as the bare name (FILE). The arguments of a CText fill the
// placeholders in the order the English text first names them; the Japanese
// text may name them in another order.
#ifndef TEXTS_SHOWN_TEXT_H_
#define TEXTS_SHOWN_TEXT_H_

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/platform.h"

enum class TextId {
  // The help and the command line (exit status 2).
  kHelp,
  kUsageHint,
  kNoCommand,
  kUnknownCommand,
  kOptionNeedsValue,
  kUnknownOption,
  kNoProgramToRun,
  kNoFileToDraw,
  kOneFileOnly,
  kSelectionAndDescription,
  kSelectionAndDxf,
  kLayersWithoutDxf,
  kElementOptionTakes,
  kScaleTakes,
  kGroupTakes,
  kAngleTakes,
  // Running a tool, drawing a result, reading and writing files.
  kNoProgram,
  kCannotReadSelection,
  kCannotReadResult,
  kCannotReadSettings,
  kCannotReadDxf,
  kCannotMakeRunFolder,
  kCannotRemoveOldResult,
  kCannotWriteSelection,
  kCannotStart,
  kToolEndedWithStatus,
  kToolLeftNoResult,
  kToolWroteNoResult,
  kCannotWritePictureToOutput,
  kCannotWritePicture,
  // Where a problem is: a file as a whole, or one of its lines.
  kInFile,
  kInFileLine,
  kLineSkipped,
  kMoreLinesSkipped,
  kMoreLeftOutOfPicture,
  kCutText,
  // Lines of the selection and result files that cannot be read.
  kMoreNumbersThanKind,
  kMoreNumbersThanSegment,
  kTooFewNumbers,
  kFieldNotNumber,
  kNumberTooLarge,
  kBeyondDrawable,
  kArcNumberCount,
  kRadiusBelowZero,
  kNoKindOfLine,
  kMoreFieldsThanAnyKind,
  // DXF drawings.
  kDxfBinary,
  kDxfNotDxf,
  kDxfEntityLeftOut,
  kDxfPartProblem,
  kDxfNotFinite,
  kDxfGroupBeforeVertex,
  kDxfNoGroupCode,
  kDxfEndsBeforeEof,
  kDxfKindIn3D,
  kDxfKindInPaperSpace,
  kDxfKindOnPointLayer,
  kDxfSkipped,
  kDxfSkippedMoreKinds,
  kDxfNoSuchLayer,
  kDxfNoPointOnPointLayer,
  kDxfMoreLeftOut,
  kDxfArcsNotComputable,
  // The menu checker.
  kMenuSavedAsUtf8,
  kMenuUnknownKey,
  kMenuNearKey,
  kMenuFullWidthBlank,
  kMenuNoBlankAfterKey,
  kMenuTabKeyFullWidthBlank,
  kMenuTabKeyNoBlank,
  kMenuBeforeButtonNumber,
  kMenuButtonOutOfRange,
  kMenuTabOutOfRange,
  kMenuNeverShownPosition,
  kMenuPictureProblem,
  kMenuFallbackProblem,
  kMenuCommandMissing,
  kMenuButtonsWithoutPicture,
  kPictureMissing,
  kPictureUnreadable,
  kPictureNotBmp,
  kPictureHeaderPastEnd,
  kPictureUnsupportedFormat,
  kPictureSizeNotDrawable,
  kPictureExpandsTooLarge,
  kPictureFileTooLarge,
  kPictureColorTablePastEnd,
  kPicturePixelsPastEnd,
  kButtonShowsFallback,
  kButtonEndsMenu,
  kButtonShowsNoPicture,
  kFallbackMissingShowsNoPicture,
  kFallbackMissingEndsMenu,

  kCount  // not a text: how many there are
};

// One row of the table: a text in both languages.
struct CTextRow {
  TextId id;
  const char* english;
  const char* japanese;
};

// The row of `id`. REQUIRES: id < TextId::kCount.
const CTextRow& TextRowOf(TextId id);

// A text to show: a row of the table with its arguments, or text from
// outside (a path, a number, a tool's own words) that reads the same in
// every language.
class CText {
 public:
  CText(TextId id, std::vector<CText> arguments) : m_id(id), m_arguments(std::move(arguments)) {}
  static CText Verbatim(std::string text) { return CText(std::move(text)); }

  // The text in `language`, each placeholder replaced by its argument worded
  // in the same language; a placeholder without an argument stays as its
  // bare name (FILE), as the guides write it.
  std::string In(platform::Language language) const;

 private:
  explicit CText(std::string verbatim) : m_verbatim(std::move(verbatim)) {}

  std::optional<TextId> m_id;  // none: m_verbatim is the text
  std::string m_verbatim;
  std::vector<CText> m_arguments;
};

// An argument of Text(): a CText as it is, a string verbatim, a whole number
// in decimal digits.
inline CText TextArgument(const CText& text) { return text; }
inline CText TextArgument(const std::string& text) { return CText::Verbatim(text); }
inline CText TextArgument(const char* text) { return CText::Verbatim(text); }
template <typename Number, typename = std::enable_if_t<std::is_integral_v<Number>>>
CText TextArgument(Number number) {
  return CText::Verbatim(std::to_string(number));
}

// The text `id` with `arguments` for its placeholders:
// Text(TextId::kCannotReadDxf, path).
template <typename... Arguments>
CText Text(TextId id, const Arguments&... arguments) {
  return CText(id, {TextArgument(arguments)...});
}

// A problem of a file where it is: "FILE line N: PROBLEM", or for the file
// as a whole (line 0) "FILE: PROBLEM".
CText InFile(const std::string& fileName, size_t lineNumber, const CText& problem);

#endif  // TEXTS_SHOWN_TEXT_H_
