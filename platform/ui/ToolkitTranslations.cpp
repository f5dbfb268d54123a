// The toolkit's French catalogue and locale, installed once at start.
#include "platform/ui/ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace tx::ui {

bool InstallToolkitTranslations() {
    if (QCoreApplication::instance() == nullptr)
        return false;
    // The months and days the toolkit's calendars and date fields name, whatever the session's
    // language.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    // Owned by the application, so it lives as long as the texts it translates.
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load("qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace tx::ui
