/*
 * Encodes a QImage as GIF bytes in memory with giflib. The picture is reduced to indexed colours,
 * its table becomes a palette of 256 entries, and the rows go one by one to the encoder, whose
 * output callback appends to a vector. The encoder's wrapper closes the file on failure as well,
 * and partial output is dropped.
 */
#include "printing/ImageGif.h"

#include <QtGui/QImage>

#include <gif_lib.h>

#include <cstring>

namespace image_gif {

// The output callback given to giflib: UserData is the vector passed to EGifOpen. Returning n
// reports that all bytes were taken; a smaller count would be a write error to the encoder.
int EcrireOctets(GifFileType* gif, const GifByteType* octets, int n)
{
    auto* sortie = static_cast<std::vector<uint8_t>*>(gif->UserData);
    sortie->insert(sortie->end(), octets, octets + n);
    return n;
}

// The encoder's file, closed on every way out.
class TFichierGif {
public:
    // The encoder keeps the vector's address, so the vector must outlive this object. Gif stays
    // null when opening fails.
    explicit TFichierGif(std::vector<uint8_t>& sortie)
    {
        int erreur = 0;
        Gif = EGifOpen(&sortie, EcrireOctets, &erreur);
    }
    ~TFichierGif()
    {
        if (Gif != nullptr) {
            int erreur = 0;
            EGifCloseFile(Gif, &erreur);
        }
    }
    TFichierGif(const TFichierGif&) = delete;
    TFichierGif& operator=(const TFichierGif&) = delete;
    // Closing writes the end of the file, so its result counts towards success. The pointer is
    // cleared either way, since the encoder's file is freed and the destructor must not close it
    // again. Gif must not be null here.
    bool Fermer()
    {
        int erreur = 0;
        const bool ok = EGifCloseFile(Gif, &erreur) == GIF_OK;
        Gif = nullptr;
        return ok;
    }

    GifFileType* Gif = nullptr;
};

} // namespace image_gif

std::vector<uint8_t> ImageEnGif(const QImage& image)
{
    if (image.isNull())
        return {};
    const QImage indexee = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
    const QList<QRgb> couleurs = indexee.colorTable();
    // A GIF palette has 2 to the power of its depth entries.
    GifColorType palette[256];
    // Entries beyond the picture's own colours stay black; the palette is handed over with all
    // 256, a power of two as giflib requires.
    std::memset(palette, 0, sizeof palette);
    for (qsizetype i = 0; i < couleurs.size() && i < 256; ++i)
        palette[i] = {static_cast<GifByteType>(qRed(couleurs[i])), static_cast<GifByteType>(qGreen(couleurs[i])),
                      static_cast<GifByteType>(qBlue(couleurs[i]))};
    ColorMapObject* carte = GifMakeMapObject(256, palette);
    if (carte == nullptr)
        return {};
    std::vector<uint8_t> sortie;
    bool ok = false;
    {
        image_gif::TFichierGif fichier(sortie);
        const int largeur = indexee.width(), hauteur = indexee.height();
        ok = fichier.Gif != nullptr && EGifPutScreenDesc(fichier.Gif, largeur, hauteur, 8, 0, carte) == GIF_OK &&
             EGifPutImageDesc(fichier.Gif, 0, 0, largeur, hauteur, false, nullptr) == GIF_OK;
        std::vector<GifPixelType> ligne(static_cast<size_t>(largeur));
        for (int y = 0; ok && y < hauteur; ++y) {
            // Rows of a QImage are padded to a multiple of 4 bytes, so only `largeur` bytes are
            // taken: 10 pixels occupy 12 bytes. The copy also gives the encoder a row it may write
            // to.
            std::memcpy(ligne.data(), indexee.constScanLine(y), ligne.size());
            ok = EGifPutLine(fichier.Gif, ligne.data(), largeur) == GIF_OK;
        }
        // After a failure the file is left to the destructor, which runs at the end of this block,
        // before the palette is freed.
        ok = ok && fichier.Fermer();
    }
    GifFreeMapObject(carte);
    if (!ok)
        return {};
    return sortie;
}
