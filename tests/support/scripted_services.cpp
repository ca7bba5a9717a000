/*
 * Implements the scripted dialogs and random source. Each dialog call first appends its text,
 * prefixed by its kind, to shown, then takes the next queued answer, or a default when that queue
 * is empty. Random numbers come from the front of the list and must fit the range asked for.
 */
#include "scripted_services.h"

#include <QTest>

namespace morvelin::test {

void ScriptedDialogs::message(const QString &text)
{
    shown << QStringLiteral("message: ") + text;
}

bool ScriptedDialogs::listWarning(const QString &text)
{
    shown << QStringLiteral("warning: ") + text;
    return answers.isEmpty() ? true : answers.dequeue();
}

bool ScriptedDialogs::confirm(const QString &text)
{
    shown << QStringLiteral("confirm: ") + text;
    return answers.isEmpty() ? true : answers.dequeue();
}

std::optional<QString> ScriptedDialogs::textInput(const QString &caption, const QString &prompt,
                                                  const QString &prefilled)
{
    shown << QStringLiteral("input: %1 | %2 | %3").arg(caption, prompt, prefilled);
    return inputs.isEmpty() ? std::optional<QString>(prefilled) : inputs.dequeue();
}

std::optional<ChosenFile> ScriptedDialogs::saveFileName(const QString &caption,
                                                        const QString &suggested,
                                                        const QStringList &filters)
{
    // Save and open draw from the one files queue, so answers are used in call order across both
    // kinds of dialog.
    shown << QStringLiteral("save: %1 | %2 | %3").arg(caption, suggested, filters.join(u';'));
    return files.isEmpty() ? std::nullopt : files.dequeue();
}

std::optional<QString> ScriptedDialogs::openFileName(const QString &caption, const QString &folder,
                                                     const QStringList &filters)
{
    shown << QStringLiteral("open: %1 | %2 | %3").arg(caption, folder, filters.join(u';'));
    if (files.isEmpty())
        return std::nullopt;
    // A queued empty answer is Cancel here too; a chosen file yields only its path.
    const std::optional<ChosenFile> file = files.dequeue();
    return file ? std::optional<QString>(file->path) : std::nullopt;
}

void ScriptedDialogs::error(const QString &text)
{
    shown << QStringLiteral("error: ") + text;
}

WaitEnd ScriptedDialogs::waitUntil(const QString &text, const std::function<bool()> &finished,
                                   std::chrono::milliseconds atMost)
{
    shown << QStringLiteral("wait: ") + text;
    // Every wait uses up one queued answer. Only Cancelled returns at once, without calling
    // finished; any other answer waits as SleepingWait does.
    if (!waits.isEmpty() && waits.dequeue() == WaitEnd::Cancelled)
        return WaitEnd::Cancelled;
    return SleepingWait().waitUntil(text, finished, atMost);
}

int ScriptedRandom::uniform(int n)
{
    // A test that runs out of numbers has a wrong script: say so instead of guessing.
    if (numbers.isEmpty()) {
        qFatal("ScriptedRandom: no number left for uniform(%d)", n);
    }
    const int number = numbers.takeFirst();
    // For example, uniform(78) accepts 0..77, so a scripted 78 ends the run.
    if (number < 0 || number >= n)
        qFatal("ScriptedRandom: %d is not in 0..%d", number, n - 1);
    return number;
}

} // namespace morvelin::test
