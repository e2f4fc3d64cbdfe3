#pragma once

// Letters are printed on A4 and posted in window envelopes: the addressee's address is laid out where the
// window shows it, the school's letterhead is painted in the top left corner of each page of a letter that asks
// for it, and the editor shows the window's place as a dashed frame that never reaches the printer.

#include <QtCore/QPoint>
#include <QtCore/QRect>
#include <QtCore/QString>

class QFontMetrics;
class QImage;
class QPainter;
class QPagedPaintDevice;
class QTextCursor;
class TRubriques;
class TWinCourrier;
struct TParametresLogo;

// Measures of the address block, in twips (566.929 a centimetre).
constexpr double TwipsParCm = 566.929;
constexpr double MargeGaucheMaxBlocAdresse = 10.9, MargeHauteMaxBlocAdresse = 4.4; // cm
constexpr double TabulationBlocAdresse = 10.92, PremiereLigneBlocAdresse = 4.42;   // cm from the paper's edges
constexpr double PasLigneBlocAdresse = 229.606245;                                  // twips

// The address block laid out at the top of the letter (margins brought within the block's bounds first), from
// the ten address tags of the group, or of the catalogue's group of the letter's addressee kind when none.
void InsererBlocAdresse(TWinCourrier& courrier, const TRubriques* groupe = nullptr);

// The envelope window's frame (109, 44, 78 x 35 mm), dashed silver; nothing for the printer or a watermark.
void PeindreCadreFenetre(QPainter& canevas, bool filigrane, int resolutionX, bool pourImpression, int resolutionY);
// The school's letterhead (18, 19, 67 x 22 mm) from the current base's settings and logo; on screen moved by
// the printer's physical offsets, so that it shows where the printer puts it.
void PeindreEntete(QPainter& canevas, bool filigrane, int resolutionX, bool pourImpression, int resolutionY,
                   QPoint decalageImprimante = {});
// The same from given settings and logo (the built-in logo when it is empty).
void PeindreEnteteAvec(QPainter& canevas, bool filigrane, int resolutionX, bool pourImpression, int resolutionY,
                       QPoint decalageImprimante, const TParametresLogo& parametres, const QImage& logo);
// A text on one line inside the rectangle narrowed by the width of "i" on each side, transparent, aligned
// 0 left, 1 centred, 2 right.
void EcrireTexteCadre(QPainter& canevas, const QRect& rectangle, const QString& texte, int alignement);
// The text cut from its end until it is narrower than the width.
QString TexteQuiTient(const QFontMetrics& metriques, QString texte, int largeur);

// Ctrl + the letter of bold, italic or underline (the first letters of their texts in the language module)
// switches that style where the editor writes; the key is then consumed (0).
bool AppliquerRaccourciStyle(QTextCursor& curseur, char16_t& touche);

// One page of the letter painted as the printer gets it or as the editor shows it (the envelope frame too
// when the header asks for it), at the painter's resolution.
void PeindrePageCourrier(const TWinCourrier& courrier, QPainter& canevas, int page, int resolutionX, int resolutionY,
                         bool pourImpression);
// Every page of the letter to the printer (or a PDF), from the paper's corner, each with the letterhead when the
// header asks for it.
void ImprimerCourrier(const TWinCourrier& courrier, QPagedPaintDevice& imprimante);
