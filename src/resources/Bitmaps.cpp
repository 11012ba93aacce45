/*
 * Maps a bitmap id to its file under Ressources and loads it; ids outside the range give an empty
 * path and a null picture.
 */
#include "resources/Bitmaps.h"

namespace res {

QString FichierBitmap(int id) {
    if (id < kPremierBitmap || id > kDernierBitmap) return QString();
    return QStringLiteral("Ressources/%1.bmp").arg(id);
}

plat::Picture LoadResPicture(int id) {
    const QString file = FichierBitmap(id);
    return file.isEmpty() ? plat::Picture() : plat::Picture::Load(file);
}

}  // namespace res
