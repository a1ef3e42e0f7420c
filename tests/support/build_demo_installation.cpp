#include "install/builder/InstallError.h"
#include "install/builder/InstallationBuilder.h"
#include "install/generator/DemoDataSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

// Builds the demo installation that the coverage-screen tests copy
// (DemoScreen): the demo data of install/generator and the built templates,
// as a test program would build it, once per build tree at build time rather
// than once in every test program. The folder is built beside its place and
// renamed into it, so that a build cut short never leaves half an installation.
//
//   build_demo_installation <target folder>
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fputs("usage: build_demo_installation <target folder>\n", stderr);
        return 2;
    }
    const QString target = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString partial = target + QStringLiteral(".partial");
    QDir(partial).removeRecursively();
    try {
        install::registerDemoData();
        install::BuildOptions options;
        options.sourceDir = install::InstallationBuilder::defaultSourceDir();
        options.templatesDir = install::InstallationBuilder::defaultTemplatesDir();
        install::InstallationBuilder::build(partial, options);
    } catch (const install::InstallError &e) {
        std::fprintf(stderr, "build_demo_installation: %s\n", e.what());
        return 1;
    }
    QDir(target).removeRecursively();
    if (!QDir().rename(partial, target)) {
        std::fprintf(stderr, "build_demo_installation: cannot move %s into place\n", qPrintable(partial));
        return 1;
    }
    return 0;
}
