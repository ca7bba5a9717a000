#pragma once
// @brief A JSON export read back: its readings' lines, and what an import adds of them to
// a history. Each line is cleaned as a save cleans a comment, so nothing reaches the diary
// that a save could never write, and the import says what it added, left out and why.

#include "common/result.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace morvelin {

// A saved line holds at most about a hundred characters, an edited comment rarely a few
// hundred; a line a hundred times longer than that is no reading but a broken or crafted
// file, which would slow every later action on the diary. It is left out, and said so.
inline constexpr qsizetype kMaxImportedLineLength = 10'000;

// The lines of a JSON export's readings, in their order, as the export holds them; fails,
// in Dutch, on anything that is not such an export.
Result<QStringList> ReadExportedLines(const QByteArray &json);

struct ImportPlan {
    // The lines to add at the history's end, cleaned, in their exported order.
    QStringList added;
    // How many of the added lines held control characters or line separators, now spaces.
    int cleaned = 0;
    // Readings the history holds already.
    int held = 0;
    // Left out: lines with nothing on them, and lines longer than kMaxImportedLineLength.
    int empty = 0;
    int tooLong = 0;

    int leftOut() const { return empty + tooLong; }
};

// What an import of the exported lines adds to the history: each line as a save would
// write it (CleanComment: control characters and line separators become spaces, half a
// surrogate pair the replacement character), compared with the history's lines cleaned
// alike, line for line. Importing the same export twice adds nothing; an export holding
// the same line twice into an empty history gives it twice.
ImportPlan PlanImport(const QStringList &history, const QStringList &exported);

// The import's closing words, in Dutch: how many readings it added, and how many it left
// out and why.
QString ImportSummary(const ImportPlan &plan);

} // namespace morvelin
