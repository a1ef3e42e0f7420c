// plenora-install: builds an installation folder, the demo installation
// unless --minimal is given.
//
//   plenora-install [--minimal] [--source <install folder>] [--templates <folder>] <target folder>
//
// --minimal builds the structure only: System.mdb with every category row, the
// databases with their tables and no rows, the folders and the files of OTHER.
// The demo installation gets the template workbooks that the build wrote
// (build/bin/TEMPLATE), or those of --templates.
// System.mdb is keyed with the System.mdb password of the settings (the
// target's OTHER/secrets.ini, the environment, or the shipped value).
// Over an existing installation it keeps the user's databases and settings
// files (install/builder/KeptData.h) or stops, naming what it cannot take over.

#include "install/builder/InstallError.h"
#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"
#include "dormant/upsell/demo/UpsellDemo.h"
#include "platform/settings/Settings.h"
#include "platform/settings/SettingsError.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include <cstdio>
#include <optional>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    install::registerDemoData();
    plenora::registerUpsellDemoData();
    QStringList args = app.arguments().mid(1);
    install::BuildOptions options;
    QString target;
    std::optional<QString> templates;
    while (!args.isEmpty()) {
        const QString arg = args.takeFirst();
        if (arg == u"--minimal") {
            options.seedRows = false;
            options.registeredSources = false;
        } else if (arg == u"--source" && !args.isEmpty()) {
            options.sourceDir = args.takeFirst();
        } else if (arg == u"--templates" && !args.isEmpty()) {
            templates = args.takeFirst();
        } else if (!arg.startsWith(u'-') && target.isEmpty()) {
            target = arg;
        } else {
            target.clear();
            break;
        }
    }
    if (target.isEmpty()) {
        std::fputs("usage: plenora-install [--minimal] [--source <install folder>] [--templates <folder>] "
                   "<target folder>\n",
                   stderr);
        return 2;
    }
    if (templates)
        options.templatesDir = *templates;
    else if (options.registeredSources && QFileInfo(install::InstallationBuilder::defaultTemplatesDir()).isDir())
        options.templatesDir = install::InstallationBuilder::defaultTemplatesDir();
    try {
        const auto settings = platform::settings::Settings::load(target);
        platform::settings::Settings::setCurrent(settings);
        install::InstallationBuilder::build(target, options);
    } catch (const install::InstallError &e) {
        std::fprintf(stderr, "plenora-install: %s\n", e.what());
        return 1;
    } catch (const platform::settings::SettingsError &e) {
        std::fprintf(stderr, "plenora-install: %s\n", e.what());
        return 1;
    }
    std::printf("plenora-install: installation built in %s\n", qPrintable(target));
    return 0;
}
