#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <map>

namespace platform::ui {

// Control arrays of the form designs: controls sharing one name and told
// apart by an index, such as the page frames Frame1(0) .. Frame1(2) or the
// row lists cbKei(0) .. cbKei(10). Each member carries the name as its
// objectName and the index as a property.

// Makes `control` the member `index` of the array `name`.
void setControlIndex(QWidget *control, const QString &name, int index);
// The index of an array member; -1 for a control that belongs to no array.
int controlIndex(const QObject *control);

// Finds a control of `form` by its design name: "txtName" or "Frame1(2)".
// Returns nullptr when there is none.
QWidget *findControl(const QWidget *form, const QString &designName);

// The members of one array, by index. The array does not own its members.
//     ControlArray<QFrame> Frame1;
//     Frame1.add(0, page1);               // in the form's construction
//     Frame1(0)->setVisible(true);
template <class T>
class ControlArray
{
public:
    ControlArray() = default;
    explicit ControlArray(QString name)
        : m_name(std::move(name))
    {
    }

    // Collects the members of the array `name` among the children of `form`.
    static ControlArray find(const QWidget *form, const QString &name)
    {
        ControlArray array(name);
        for (T *child : form->template findChildren<T *>(name)) {
            const int index = controlIndex(child);
            if (index >= 0)
                array.m_members[index] = child;
        }
        return array;
    }

    void setName(const QString &name) { m_name = name; }
    const QString &name() const { return m_name; }

    // Adds `control` as member `index`; it takes the array's name.
    T *add(int index, T *control)
    {
        setControlIndex(control, m_name, index);
        m_members[index] = control;
        return control;
    }

    // The member at `index`; nullptr when there is none.
    T *operator()(int index) const
    {
        const auto it = m_members.find(index);
        return it == m_members.end() ? nullptr : it->second;
    }
    T *operator[](int index) const { return (*this)(index); }

    int count() const { return static_cast<int>(m_members.size()); }
    // Lowest and highest index; -1 for an empty array.
    int lbound() const { return m_members.empty() ? -1 : m_members.begin()->first; }
    int ubound() const { return m_members.empty() ? -1 : m_members.rbegin()->first; }
    QList<T *> members() const
    {
        QList<T *> out;
        for (const auto &entry : m_members)
            out.append(entry.second);
        return out;
    }
    void clear() { m_members.clear(); }

private:
    QString m_name;
    std::map<int, T *> m_members;
};

} // namespace platform::ui
