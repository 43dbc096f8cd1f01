// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

// quillet-desktop-texts desktop|metainfo IN OUT LANGUAGE...
// Writes the desktop entry or the AppStream metainfo with its texts in each
// language, from the program's own translations: after the English line of each
// such text, the same text once for each language. The English in IN must be
// the text table's, or there would be nothing to translate it by.
#include "ui/resources.h"
#include "ui/translations.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <functional>

namespace {

struct TranslatedLine {
    QString prefix;  // how the English line starts, to its text
    QString suffix;  // how it ends after its text
    TextId text;
    // The line in a language: its indentation, the text, the language code.
    std::function<QString(const QString&, const QString&, const QString&)> inLanguage;
};

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

std::vector<TranslatedLine> linesOf(const QString& kind)
{
    auto desktopKey = [](const char* key) {
        return [key](const QString&, const QString& text, const QString& language) {
            return QStringLiteral("%1[%2]=%3").arg(QLatin1String(key), language, text);
        };
    };
    if (kind == QLatin1String("desktop"))
        return {{QStringLiteral("GenericName="), {}, textDesktopGenericName, desktopKey("GenericName")},
                {QStringLiteral("Comment="), {}, textDesktopComment, desktopKey("Comment")}};
    if (kind == QLatin1String("metainfo"))
        return {{QStringLiteral("<summary>"), QStringLiteral("</summary>"), textMetainfoSummary,
                 [](const QString& indent, const QString& text, const QString& language) {
                     return QStringLiteral("%1<summary xml:lang=\"%2\">%3</summary>").arg(indent, language, escaped(text));
                 }}};
    return {};
}

int fail(const QString& why)
{
    std::fprintf(stderr, "quillet-desktop-texts: %s\n", qPrintable(why));
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() < 4) return fail(QStringLiteral("usage: desktop|metainfo IN OUT LANGUAGE..."));
    const std::vector<TranslatedLine> translated = linesOf(arguments[1]);
    if (translated.empty()) return fail(QStringLiteral("no such kind of file: ") + arguments[1]);
    QFile in(arguments[2]), out(arguments[3]);
    if (!in.open(QIODevice::ReadOnly | QIODevice::Text)) return fail(QStringLiteral("cannot read ") + arguments[2]);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Text)) return fail(QStringLiteral("cannot write ") + arguments[3]);
    const QStringList languages = arguments.mid(4);

    QTextStream reader(&in), writer(&out);
    std::size_t found = 0;
    while (!reader.atEnd()) {
        const QString line = reader.readLine();
        writer << line << '\n';
        const QString trimmed = line.trimmed();
        for (const TranslatedLine& t : translated) {
            if (!trimmed.startsWith(t.prefix) || !trimmed.endsWith(t.suffix)) continue;
            const QString english = trimmed.mid(t.prefix.size(), trimmed.size() - t.prefix.size() - t.suffix.size());
            if (english != escaped(loadText(t.text)))
                return fail(QStringLiteral("\"%1\" is not the text table's \"%2\"").arg(english, loadText(t.text)));
            const QString indent = line.left(line.indexOf(t.prefix));
            for (const QString& language : languages) {
                const Translations translations{QLocale(language)};
                writer << t.inLanguage(indent, loadText(t.text), language) << '\n';
            }
            ++found;
        }
    }
    if (found != translated.size()) return fail(QStringLiteral("not every text to translate is in ") + arguments[2]);
    return 0;
}
