#pragma once
// Scoring of the answer boxes of the simple-lighting windows: the right box adds the
// whole stake to the points won while it is ticked; each wrong box takes half of it.
namespace plat {
class CheckBox;
}

void CocherCaseJuste(const plat::CheckBox& c);
void CocherCaseFausse(const plat::CheckBox& c);
