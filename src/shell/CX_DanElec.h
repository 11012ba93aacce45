#pragma once
// CX_DanElec: the page on electrical danger, a large rich-text page in a window of its
// own, opened from the main menu's "4 - Danger électrique". It shows its page (PageDanger)
// and holds the main menu while it is open. The page shows whole: the window
// grows wider, or the page smaller, where the screen's height does not hold it.
#include "platform/Form.h"

class QTextBrowser;

namespace shell {

// The page on electrical danger, relative to the program folder.
inline constexpr char PageDanger[] = "CX_DanElec.rtf";

class CX_DanElec : public plat::Form {
    Q_OBJECT
public:
    CX_DanElec();

    QTextBrowser* RichTextBox1;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;

private:
    void disposer(int largeur, int hauteur);  // the window and its box, in twips
    void montrerEntiere();
};

}  // namespace shell
