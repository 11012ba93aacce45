#include "exercises/impulse_relay/Installation.h"

namespace impulse_relay {

bool Telerupteur::Appuyer(int b, bool alimente) {
    tenus_ |= 1 << b;
    if (!alimente) return false;
    contact_ = !contact_;
    return true;
}

void Telerupteur::Relacher(int b) { tenus_ &= ~(1 << b); }

}  // namespace impulse_relay
