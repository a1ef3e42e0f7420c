#include "platform/excel/crypto/CompoundFile.h"

#include "platform/excel/crypto/CryptoError.h"

#include "platform/loader/LoadedLibrary.h"

#include <gsf/gsf-infile-msole.h>
#include <gsf/gsf-infile.h>
#include <gsf/gsf-input-memory.h>
#include <gsf/gsf-outfile-msole.h>
#include <gsf/gsf-outfile.h>
#include <gsf/gsf-output-memory.h>
#include <gsf/gsf-utils.h>

#include <QStringList>

#include <map>
#include <memory>

namespace platform::excel::crypto::CompoundFile {

namespace {

using Code = CryptoError::Code;

// libgsf, the compound-file library, is loaded at the first workbook saved or
// opened with a password, not with the program: linked, it and the libraries
// it brings (GIO, its XML and compression libraries) were loaded and linked at
// every start before main() ran. The functions this file calls are looked up
// once, by the declarations of the library's own headers; the type checks and
// casts of its headers' macros go through the same functions.
struct Gsf
{
    decltype(&::gsf_init) init = nullptr;
    decltype(&::g_object_unref) object_unref = nullptr;
    decltype(&::g_error_free) error_free = nullptr;
    decltype(&::g_type_check_instance_is_a) type_check_instance_is_a = nullptr;
    decltype(&::gsf_infile_get_type) infile_get_type = nullptr;
    decltype(&::gsf_infile_child_by_name) infile_child_by_name = nullptr;
    decltype(&::gsf_infile_num_children) infile_num_children = nullptr;
    decltype(&::gsf_infile_msole_new) infile_msole_new = nullptr;
    decltype(&::gsf_input_memory_new) input_memory_new = nullptr;
    decltype(&::gsf_input_read) input_read = nullptr;
    decltype(&::gsf_input_size) input_size = nullptr;
    decltype(&::gsf_outfile_msole_new) outfile_msole_new = nullptr;
    decltype(&::gsf_outfile_new_child) outfile_new_child = nullptr;
    decltype(&::gsf_output_close) output_close = nullptr;
    decltype(&::gsf_output_memory_get_bytes) output_memory_get_bytes = nullptr;
    decltype(&::gsf_output_memory_new) output_memory_new = nullptr;
    decltype(&::gsf_output_size) output_size = nullptr;
    decltype(&::gsf_output_write) output_write = nullptr;
    QString failure;
};

Gsf load()
{
    Gsf g;
    // Kept loaded for the rest of the process, as a linked library is; its
    // GObject functions are found through it (the library's dependencies).
    platform::loader::LoadedLibrary library(PLENORA_GSF_SONAME, u"the compound-file library");
    library.find("gsf_init", g.init);
    library.find("g_object_unref", g.object_unref);
    library.find("g_error_free", g.error_free);
    library.find("g_type_check_instance_is_a", g.type_check_instance_is_a);
    library.find("gsf_infile_get_type", g.infile_get_type);
    library.find("gsf_infile_child_by_name", g.infile_child_by_name);
    library.find("gsf_infile_num_children", g.infile_num_children);
    library.find("gsf_infile_msole_new", g.infile_msole_new);
    library.find("gsf_input_memory_new", g.input_memory_new);
    library.find("gsf_input_read", g.input_read);
    library.find("gsf_input_size", g.input_size);
    library.find("gsf_outfile_msole_new", g.outfile_msole_new);
    library.find("gsf_outfile_new_child", g.outfile_new_child);
    library.find("gsf_output_close", g.output_close);
    library.find("gsf_output_memory_get_bytes", g.output_memory_get_bytes);
    library.find("gsf_output_memory_new", g.output_memory_new);
    library.find("gsf_output_size", g.output_size);
    library.find("gsf_output_write", g.output_write);
    g.failure = library.failure();
    if (g.failure.isEmpty())
        g.init();
    return g;
}

// The library, loaded and initialised once; throws CryptoError(FileError)
// when it cannot be loaded.
const Gsf &gsf()
{
    static const Gsf g = load();
    if (!g.failure.isEmpty())
        throw CryptoError(Code::FileError, g.failure);
    return g;
}

bool isInfile(GsfInput *input)
{
    return input && gsf().type_check_instance_is_a(reinterpret_cast<GTypeInstance *>(input), gsf().infile_get_type());
}

struct Unref
{
    void operator()(gpointer p) const
    {
        if (p)
            gsf().object_unref(p);
    }
};
template <typename T>
using GPtr = std::unique_ptr<T, Unref>;

const char signature[] = "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";

// A storage of the tree being written: its streams and its sub-storages, by name.
struct Node
{
    std::map<QString, std::unique_ptr<Node>> storages;
    std::map<QString, QByteArray> streams;
};

void writeNode(GsfOutfile *parent, const Node &node)
{
    for (const auto &[name, content] : node.streams) {
        GPtr<GsfOutput> child(gsf().outfile_new_child(parent, name.toUtf8().constData(), FALSE));
        if (!child)
            throw CryptoError(Code::FileError, QStringLiteral("cannot create stream %1").arg(name));
        if (!content.isEmpty()
            && !gsf().output_write(child.get(), static_cast<size_t>(content.size()),
                                   reinterpret_cast<const guint8 *>(content.constData())))
            throw CryptoError(Code::FileError, QStringLiteral("cannot write stream %1").arg(name));
        gsf().output_close(child.get());
    }
    for (const auto &[name, sub] : node.storages) {
        GPtr<GsfOutput> child(gsf().outfile_new_child(parent, name.toUtf8().constData(), TRUE));
        if (!child)
            throw CryptoError(Code::FileError, QStringLiteral("cannot create storage %1").arg(name));
        writeNode(reinterpret_cast<GsfOutfile *>(child.get()), *sub);
        gsf().output_close(child.get());
    }
}

} // namespace

bool hasSignature(const QByteArray &bytes) { return bytes.startsWith(QByteArrayView(signature, 8)); }

void loadAhead()
{
    try {
        gsf();
        // The library makes its kinds of file and stream the first time a
        // file is written (a third of a millisecond): a file of one small
        // stream, thrown away, makes them here.
        Writer first;
        first.addStream(QStringLiteral("EncryptionInfo"), QByteArray(8, '\0'));
        (void)first.finish();
    } catch (const CryptoError &) {
        // Thrown again by the first Reader or Writer.
    }
}

struct Reader::Impl
{
    GPtr<GsfInput> input;
    GPtr<GsfInfile> root;
};

Reader::Reader(const QByteArray &bytes)
    : m_impl(new Impl)
{
    try {
        gsf();
    } catch (...) {
        delete m_impl;
        throw;
    }
    if (!hasSignature(bytes)) {
        delete m_impl;
        throw CryptoError(Code::NotEncrypted, QStringLiteral("no compound file signature"));
    }
    m_impl->input.reset(gsf().input_memory_new(reinterpret_cast<const guint8 *>(bytes.constData()),
                                               static_cast<gsf_off_t>(bytes.size()), FALSE));
    GError *error = nullptr;
    if (m_impl->input)
        m_impl->root.reset(gsf().infile_msole_new(m_impl->input.get(), &error));
    if (error)
        gsf().error_free(error);
    if (!m_impl->root) {
        delete m_impl;
        throw CryptoError(Code::Corrupt, QStringLiteral("unreadable compound file"));
    }
}

Reader::~Reader() { delete m_impl; }

std::optional<QByteArray> Reader::stream(const QString &path) const
{
    GPtr<GsfInput> current;
    GsfInfile *dir = m_impl->root.get();
    const QStringList parts = path.split(QLatin1Char('/'));
    for (int i = 0; i < parts.size(); ++i) {
        GsfInput *child = gsf().infile_child_by_name(dir, parts[i].toUtf8().constData());
        if (!child)
            return std::nullopt;
        current.reset(child);
        if (i + 1 < parts.size()) {
            if (!isInfile(child))
                return std::nullopt;
            dir = reinterpret_cast<GsfInfile *>(child);
        }
    }
    // The last part must be a stream, not a storage.
    if (isInfile(current.get()) && gsf().infile_num_children(reinterpret_cast<GsfInfile *>(current.get())) >= 0)
        return std::nullopt;
    const gsf_off_t size = gsf().input_size(current.get());
    QByteArray content(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (size > 0
        && !gsf().input_read(current.get(), static_cast<size_t>(size), reinterpret_cast<guint8 *>(content.data())))
        throw CryptoError(Code::Corrupt, QStringLiteral("stream %1 is truncated").arg(path));
    return content;
}

void Writer::addStream(const QString &path, const QByteArray &content)
{
    for (auto &entry : m_streams) {
        if (entry.first == path) {
            entry.second = content;
            return;
        }
    }
    m_streams.append({path, content});
}

QByteArray Writer::finish() const
{
    Node root;
    for (const auto &[path, content] : m_streams) {
        QStringList parts = path.split(QLatin1Char('/'));
        Node *node = &root;
        const QString name = parts.takeLast();
        for (const QString &part : parts) {
            auto &sub = node->storages[part];
            if (!sub)
                sub = std::make_unique<Node>();
            node = sub.get();
        }
        node->streams[name] = content;
    }

    GPtr<GsfOutput> memory(gsf().output_memory_new());
    GPtr<GsfOutfile> outfile(gsf().outfile_msole_new(memory.get()));
    if (!outfile)
        throw CryptoError(Code::FileError, QStringLiteral("cannot create compound file"));
    writeNode(outfile.get(), root);
    if (!gsf().output_close(reinterpret_cast<GsfOutput *>(outfile.get())))
        throw CryptoError(Code::FileError, QStringLiteral("cannot finish compound file"));
    const gsf_off_t size = gsf().output_size(memory.get());
    const guint8 *bytes = gsf().output_memory_get_bytes(reinterpret_cast<GsfOutputMemory *>(memory.get()));
    return QByteArray(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
}

} // namespace platform::excel::crypto::CompoundFile
