#pragma once
// The client editor's decorative pictures, drawn rather than shipped: a
// contact card, a house and an envelope.
#include <QPixmap>

constexpr int ClientPictureCount = 3;

// Picture index (0 .. ClientPictureCount - 1), size pixels square.
QPixmap ClientPicture(int index, int size = 96);
