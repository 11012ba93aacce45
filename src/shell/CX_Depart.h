#pragma once
// CX_Depart: the about box. The maker's logo, name and address, the rights notice, the
// program's version and a link to the maker's web page. Opening it sets the language
// back to French and saves the settings.
#include <QString>
#include <QUrl>

#include <functional>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace shell {

class CX_Depart : public plat::Form {
    Q_OBJECT
public:
    CX_Depart();

    plat::Image* Image1;      // the maker's logo
    plat::Label* Label1;      // the maker's name
    plat::Label* Label2;      // street
    plat::Label* Label3;      // postcode, town and country
    plat::Label* Label4;      // telephone
    plat::Label* Label5;      // rights notice
    plat::Label* Label6;      // registration number
    plat::Label* Label7;      // the web address, a link
    plat::Label* L_version;
    plat::CommandButton* B_OK;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void B_OK_Click();
    void Label7_Click();

    // What opens the maker's web page. By default the system's browser, only for an
    // https address and never on a headless display; tests replace it.
    static std::function<void(const QUrl&)>& OuvrirPageWeb();
};

// The maker's web page.
extern const QUrl AdresseWebFabricant;
// The version shown: major, minor, revision.
constexpr int VersionMajeure = 2, VersionMineure = 0, VersionRevision = 27;

// Places a top-level window in the middle of its screen (the about box, the end window
// and the danger page open there).
void CentrerSurEcran(plat::Form& f);

}  // namespace shell
