#include "ScanImage.h"

#include <QImageWriter>
#include <QSaveFile>
#include <cstring>

#include "UiText.h"

namespace {

// One sample of a 16-bit line (machine byte order) reduced to 8 bits.
unsigned char High(const unsigned char* line, int sample) {
    std::uint16_t value;
    std::memcpy(&value, line + 2 * sample, sizeof value);
    return static_cast<unsigned char>(value >> 8);
}

}  // namespace

QImage PageToImage(const SanePage& page) {
    const bool rgb = page.format == SanePage::Format::Rgb;
    QImage image(page.width, page.height, rgb ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
    const int samples = page.width * (rgb ? 3 : 1);
    for (int y = 0; y < page.height; ++y) {
        const unsigned char* in = page.data.data() + static_cast<size_t>(y) * static_cast<size_t>(page.bytesPerLine);
        unsigned char* out = image.scanLine(y);
        if (page.depth == 8) {
            std::memcpy(out, in, static_cast<size_t>(samples));
        } else if (page.depth == 16) {
            for (int s = 0; s < samples; ++s) out[s] = High(in, s);
        } else {
            // Line art: a set bit is black.
            for (int x = 0; x < page.width; ++x) out[x] = (in[x / 8] & (0x80 >> (x % 8))) ? 0 : 255;
        }
    }
    return image;
}

std::string WriteJpeg(const QImage& image, const std::string& path) {
    // Written completely first and then put in place, so a failure leaves
    // no broken picture under the stored name.
    QSaveFile file(ToUi(path));
    if (!file.open(QIODevice::WriteOnly)) return FromUi(file.errorString());
    QImageWriter writer(&file, "jpeg");
    if (!writer.write(image)) {
        file.cancelWriting();
        return FromUi(writer.errorString());
    }
    if (!file.commit()) return FromUi(file.errorString());
    return {};
}
