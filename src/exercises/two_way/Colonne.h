#pragma once
// The text column of the family's two lesson windows.
#include <QColor>

#include <initializer_list>

namespace plat {
class Form;
class Label;
}  // namespace plat

namespace two_way {

// Labels "Label1"... of the column, hidden, transparent, auto-sized with word wrap, in
// 12-point MS Sans Serif.
void CreerTextes(plat::Form& f, std::initializer_list<plat::Label**> labels, const QColor& couleur, bool gras);

}  // namespace two_way
