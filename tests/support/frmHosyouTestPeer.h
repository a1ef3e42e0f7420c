#pragma once

#include "plan/screen/frmHosyou.h"

#include <QString>

namespace plenora {

// What the tests reach of the coverage screen beyond its public face: steps
// that its own events run, and the state they keep (the design's name, the
// storage dialog's keyword, the era of the birth-year box).
//
//   frmHosyouTestPeer(screen).storageKeyword() = QStringLiteral("山田様プラン");
class frmHosyouTestPeer
{
public:
    explicit frmHosyouTestPeer(frmHosyou &screen)
        : m_screen(screen)
    {
    }

    QString &designName() { return m_screen.m_DesignName; }
    QString &storageKeyword() { return m_screen.m_StorageKeyword; }
    const QString &nengou() const { return m_screen.m_Nengou; }

    void F_SetHosyouCaption(const QString &designName) { m_screen.F_SetHosyouCaption(designName); }
    void F_ContentChange(const QString &content, int row) { m_screen.F_ContentChange(content, row); }
    void F_TitleClick(const QString &flag) { m_screen.F_TitleClick(flag); }
    void setHosyouInfo() { m_screen.setHosyouInfo(); }
    void F_SetPlenoraInfoINIFile() { m_screen.F_SetPlenoraInfoINIFile(); }

private:
    frmHosyou &m_screen;
};

} // namespace plenora
