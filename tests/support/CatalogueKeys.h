#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// While it lives, every catalogue text reads "[App.<name>] <default text>", so a test sees which
// entry a shown text came from; a text written in place shows without its key.
class CatalogueKeys final : public QTranslator
{
public:
    CatalogueKeys() { QCoreApplication::installTranslator(this); }
    ~CatalogueKeys() override { QCoreApplication::removeTranslator(this); }
    CatalogueKeys(const CatalogueKeys &) = delete;
    CatalogueKeys &operator=(const CatalogueKeys &) = delete;

    bool isEmpty() const override { return false; }

    QString translate(const char *context, const char *sourceText, const char *disambiguation,
                      int n) const override
    {
        Q_UNUSED(n)
        if (qstrcmp(context, "App") != 0 || !disambiguation)
            return QString(); // Qt asks for texts of its own too
        return QLatin1Char('[') + QString::fromUtf8(disambiguation) + QLatin1String("] ") +
               QString::fromUtf8(sourceText);
    }

    // The text as the entry called name shows it while the keys are in.
    static QString of(const char *name, const QString &text)
    {
        return QLatin1String("[App.") + QLatin1String(name) + QLatin1String("] ") + text;
    }
};
