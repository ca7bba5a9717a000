/*
 * Carries out a list change under the folder's lock: ChangeList reads the file into a FoundList,
 * has CheckShown compare it with what the window showed, lets the ChangeStep return the files to
 * write, and hands them to ReplaceTogether with a last check that rereads the file. WithLineAdded
 * and EncodedWrite build the bytes a step writes.
 */
#include "lists/list_change.h"

#include "lists/replace_together.h"
#include "lists/safe_file.h"

namespace morvelin {

namespace {

Result<FoundList> ReadFound(const TextListStore &store, const QString &listName)
{
    // A missing file is found with exists false and no bytes, not as a failure.
    if (!store.exists(listName))
        return FoundList{};
    Result<QByteArray> bytes = ReadWholeFile(store.path(listName), listName);
    if (!bytes)
        return bytes.failure();
    return FoundList{true, std::move(bytes).value()};
}

Status CheckShown(const FoundList &found, const QString &listName, const ShownList &shown)
{
    // Only a gone file with goneMayBeWritten skips the check; otherwise the decoded lines must
    // equal the shown ones exactly.
    if (!found.exists && shown.goneMayBeWritten)
        return Succeeded();
    const Result<TextList> now = found.lines(listName);
    if (!now)
        return now.failure();
    if (*now != shown.list)
        return ChangedElsewhere(listName);
    return Succeeded();
}

} // namespace

Result<TextList> FoundList::lines(const QString &fileName) const
{
    Result<TextList> list = DecodeTextList(bytes);
    if (!list)
        return ReadFailure(fileName, list.error());
    return list;
}

FileWrite EncodedWrite(const QString &fileName, const TextList &list)
{
    return {fileName, EncodeTextList(list)};
}

Result<QByteArray> WithLineAdded(const FoundList &found, const QString &listName,
                                 const QString &line)
{
    // Most saves add to a Windows-1252 list without decoding a line of it.
    if (std::optional<QByteArray> appended = AppendLineToBytes(found.bytes, line))
        return std::move(appended).value();
    // Where the bytes cannot simply be extended, the whole list is decoded, the line appended and
    // all of it encoded again.
    Result<TextList> list = found.lines(listName);
    if (!list)
        return list.failure();
    TextList added = std::move(list).value();
    added.lines.append(line);
    return EncodeTextList(added);
}

Failure ChangedElsewhere(const QString &listName)
{
    return {QStringLiteral("%1 is intussen buiten deze lijst veranderd. De lijst toont nu wat "
                           "het bestand bevat; er is niets bewaard of gewist.")
                .arg(listName)};
}

Status ChangeList(const TextListStore &store, const QString &listName,
                  const std::optional<ShownList> &shown, const ChangeStep &step)
{
    // The lock lives until this function returns, across the read, the step and both renames.
    const Result<ListLock> lock = store.lock(listName);
    if (!lock)
        return lock.failure();
    const Result<FoundList> found = ReadFound(store, listName);
    if (!found)
        return found.failure();
    if (shown) {
        if (Status checked = CheckShown(*found, listName, *shown); !checked)
            return checked;
    }
    const Result<QList<FileWrite>> writes = step(*found);
    if (!writes)
        return writes.failure();
    // A step with nothing to write ends here, so no file is rewritten or renamed.
    if (writes->isEmpty())
        return Succeeded();
    QList<NewFile> files;
    for (const FileWrite &write : *writes)
        files.append({store.path(write.fileName), write.bytes, write.fileName});
    // Every writer of ours waits for the lock; a program that does not may have changed
    // the file while the new files were worked out and written.
    return ReplaceTogether(files, [&]() -> Status {
        const Result<FoundList> now = ReadFound(store, listName);
        if (!now)
            return now.failure();
        // Compares raw bytes, not lines: any change to the file, even one that decodes to the same
        // lines, stops the change.
        if (now->exists != found->exists || now->bytes != found->bytes)
            return ChangedElsewhere(listName);
        return Succeeded();
    });
}

} // namespace morvelin
