/*
 * Stands in for the search options form: each getter returns a public field the test sets,
 * setMaxWordsText stores into maxWords so the test can read back what was written, and closeWindow
 * only counts its calls.
 */
#pragma once

#include "autobuild/SearchOptionsForm.h"

#include <QString>

// The dictionary window's fields without the window.
class FakeSearchForm final : public AutoBuild::SearchOptionsForm
{
public:
    QString maxWords = QStringLiteral("30");
    QString wordLength = QStringLiteral("Random");
    QString suffix;
    QString prefix;
    int closeCalls = 0;

    QString maxWordsText() const override { return maxWords; }
    void setMaxWordsText(const QString &text) override { maxWords = text; }
    QString wordLengthText() const override { return wordLength; }
    QString suffixText() const override { return suffix; }
    QString prefixText() const override { return prefix; }
    void closeWindow() override { ++closeCalls; }
};
