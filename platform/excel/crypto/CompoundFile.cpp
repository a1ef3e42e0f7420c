#include "platform/excel/crypto/CompoundFile.h"

#include "platform/excel/crypto/CryptoError.h"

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
#include <mutex>

namespace platform::excel::crypto::CompoundFile {

namespace {

using Code = CryptoError::Code;

void initGsfOnce()
{
    static std::once_flag once;
    std::call_once(once, [] { gsf_init(); });
}

struct Unref
{
    void operator()(gpointer p) const
    {
        if (p)
            g_object_unref(p);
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
        GPtr<GsfOutput> child(gsf_outfile_new_child(parent, name.toUtf8().constData(), FALSE));
        if (!child)
            throw CryptoError(Code::FileError, QStringLiteral("cannot create stream %1").arg(name));
        if (!content.isEmpty()
            && !gsf_output_write(child.get(), static_cast<size_t>(content.size()),
                                 reinterpret_cast<const guint8 *>(content.constData())))
            throw CryptoError(Code::FileError, QStringLiteral("cannot write stream %1").arg(name));
        gsf_output_close(child.get());
    }
    for (const auto &[name, sub] : node.storages) {
        GPtr<GsfOutput> child(gsf_outfile_new_child(parent, name.toUtf8().constData(), TRUE));
        if (!child)
            throw CryptoError(Code::FileError, QStringLiteral("cannot create storage %1").arg(name));
        writeNode(GSF_OUTFILE(child.get()), *sub);
        gsf_output_close(child.get());
    }
}

} // namespace

bool hasSignature(const QByteArray &bytes) { return bytes.startsWith(QByteArrayView(signature, 8)); }

struct Reader::Impl
{
    GPtr<GsfInput> input;
    GPtr<GsfInfile> root;
};

Reader::Reader(const QByteArray &bytes)
    : m_impl(new Impl)
{
    initGsfOnce();
    if (!hasSignature(bytes)) {
        delete m_impl;
        throw CryptoError(Code::NotEncrypted, QStringLiteral("no compound file signature"));
    }
    m_impl->input.reset(gsf_input_memory_new(reinterpret_cast<const guint8 *>(bytes.constData()),
                                             static_cast<gsf_off_t>(bytes.size()), FALSE));
    GError *error = nullptr;
    if (m_impl->input)
        m_impl->root.reset(gsf_infile_msole_new(m_impl->input.get(), &error));
    if (error)
        g_error_free(error);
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
        GsfInput *child = gsf_infile_child_by_name(dir, parts[i].toUtf8().constData());
        if (!child)
            return std::nullopt;
        current.reset(child);
        if (i + 1 < parts.size()) {
            if (!GSF_IS_INFILE(child))
                return std::nullopt;
            dir = GSF_INFILE(child);
        }
    }
    // The last part must be a stream, not a storage.
    if (GSF_IS_INFILE(current.get()) && gsf_infile_num_children(GSF_INFILE(current.get())) >= 0)
        return std::nullopt;
    const gsf_off_t size = gsf_input_size(current.get());
    QByteArray content(static_cast<qsizetype>(size), Qt::Uninitialized);
    if (size > 0
        && !gsf_input_read(current.get(), static_cast<size_t>(size), reinterpret_cast<guint8 *>(content.data())))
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
    initGsfOnce();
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

    GPtr<GsfOutput> memory(gsf_output_memory_new());
    GPtr<GsfOutfile> outfile(gsf_outfile_msole_new(memory.get()));
    if (!outfile)
        throw CryptoError(Code::FileError, QStringLiteral("cannot create compound file"));
    writeNode(outfile.get(), root);
    if (!gsf_output_close(GSF_OUTPUT(outfile.get())))
        throw CryptoError(Code::FileError, QStringLiteral("cannot finish compound file"));
    const gsf_off_t size = gsf_output_size(memory.get());
    const guint8 *bytes = gsf_output_memory_get_bytes(GSF_OUTPUT_MEMORY(memory.get()));
    return QByteArray(reinterpret_cast<const char *>(bytes), static_cast<qsizetype>(size));
}

} // namespace platform::excel::crypto::CompoundFile
