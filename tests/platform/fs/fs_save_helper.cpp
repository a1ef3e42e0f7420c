// fs_save_helper save PATH TEXT       saves TEXT as the file's content
// fs_save_helper loop PATH TEXT1 TEXT2 saves the two texts in turn until killed
// fs_save_helper read PATH            prints the content, or "<none>"
// Exit code 0 on success, 1 with the error on standard error otherwise.
#include "platform/fs/SafeFile.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    using namespace platform::fs;
    if (argc < 3)
        return 2;
    const QString path = QString::fromLocal8Bit(argv[2]);
    try {
        if (std::strcmp(argv[1], "save") == 0 && argc == 4) {
            replaceFile(path, QByteArray(argv[3]));
            return 0;
        }
        if (std::strcmp(argv[1], "loop") == 0 && argc == 5) {
            std::printf("saving\n");
            std::fflush(stdout);
            for (unsigned n = 0;; ++n)
                replaceFile(path, QByteArray(argv[3 + n % 2]));
        }
        if (std::strcmp(argv[1], "read") == 0 && argc == 3) {
            const auto content = readRegularFile(path);
            std::fputs(content ? content->constData() : "<none>", stdout);
            return 0;
        }
    } catch (const FsError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 2;
}
