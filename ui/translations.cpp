// SPDX-FileCopyrightText: 2026 The Quillet developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// Where the build embeds the compiled translations, quillet_<language>.qm.
const QString programTranslations = QStringLiteral(":/i18n");

} // namespace

Translations::Translations(const QLocale& locale)
{
    // The last installed is asked first: the locale's, then English.
    if (english_.load(QStringLiteral("quillet_en"), programTranslations)) QCoreApplication::installTranslator(&english_);
    // The locale's languages in the user's order (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
    if (program_.load(locale, QStringLiteral("quillet"), QStringLiteral("_"), programTranslations))
        QCoreApplication::installTranslator(&program_);
    // Qt's own, from the system's Qt (Debian's qt6-translations-l10n); without
    // them Qt's buttons stay English.
    if (qt_.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

Translations::~Translations()
{
    for (QTranslator* translator : {&qt_, &program_, &english_}) QCoreApplication::removeTranslator(translator);
}
