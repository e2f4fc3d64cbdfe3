/*
 * Numbers, measures, draws and exports to HTML the course texts that are printed as notes outside
 * their grid cells. A manager owns one object per grid and holds the counter those objects draw
 * their numbers from. Measuring and drawing share a single walk over a note, Parcourir, which
 * hands each piece to a one-line or a block placement, so both see the same widths and line
 * breaks. The position, current line and measuring flag of a walk are members set by the public
 * method that starts it, so two walks on one grid object must not overlap.
 */
#include "printing/grids/RenvoisCours.h"

#include "framework/base/Dictionnaire.h"
#include "framework/base/EntitesHtml.h"
#include "printing/DessinImp.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QPainter>

#include <algorithm>

namespace renvois_cours {

// The footnote tables of a published grid are written in US-ASCII, every other character as a reference.
constexpr int32_t PageHtmlRenvois = 20127;

// Qt decodes the bytes as UTF-8, so the texts stored in the notes have to be UTF-8.
QString ChaineRenvoi(const std::string& texte)
{
    return QString::fromStdString(texte);
}

// Sets all four attributes from the bits, on or off, so a style never inherits from the previous
// piece: style 0 gives plain text, 3 gives bold italic.
void FixerStyle(QPainter& canevas, uint8_t style)
{
    QFont police = canevas.font();
    police.setBold((style & StylePoliceImp::Gras) != 0);
    police.setItalic((style & StylePoliceImp::Italique) != 0);
    police.setUnderline((style & StylePoliceImp::Souligne) != 0);
    police.setStrikeOut((style & StylePoliceImp::Barre) != 0);
    canevas.setFont(police);
}

// The width depends on the font the canvas has now, so FixerStyle must have been called for the
// piece beforehand.
int32_t LargeurTexteRenvoi(QPainter& canevas, const std::string& texte)
{
    return canevas.fontMetrics().horizontalAdvance(ChaineRenvoi(texte));
}

// The font of the footnotes: the name and wished size of the print font, no style, in black.
void PreparerPolice(QPainter& canevas, const TPoliceImpression& police)
{
    QFont f = canevas.font();
    f.setFamily(QString::fromStdString(police.Nom));
    // Qt accepts only pixel sizes above zero, hence the floor of 1.
    f.setPixelSize(std::max(1, police.TailleEnPixels(0)));
    canevas.setFont(f);
    FixerStyle(canevas, 0);
    canevas.setPen(QColor(Qt::black));
}

// Codes other than 2 and 3 give an empty string, which the block placement takes as no separator
// to measure or draw.
const char* Separateur(uint8_t separation)
{
    return separation == 2 ? " - " : separation == 3 ? ", " : "";
}

} // namespace renvois_cours

// The four-iterator form of std::equal also compares the lengths, so a note that is a mere prefix
// of another is not equal to it.
bool TInfosCours::Egal(const TypeInfosCours& infos) const
{
    return std::equal(Elements.begin(), Elements.end(), infos.begin(), infos.end(),
                      [](const TypeInfoCours& a, const TypeInfoCours& b) {
                          return a.Texte == b.Texte && a.Separation == b.Separation && a.Style == b.Style;
                      });
}

// ---- TRenvoisCoursGrille

TRenvoisCoursGrille::TRenvoisCoursGrille(std::string titre, TRenvoisCoursImp& gestionnaire)
    : Titre(std::move(titre)), FGestionnaire(gestionnaire)
{
}

// Searches the grid's notes one by one; two courses with identical items thus print the same
// number, and no number is consumed for the second.
uint32_t TRenvoisCoursGrille::NumeroRenvoi(const TypeInfosCours& infos)
{
    for (const auto& [numero, renvoi] : FRenvois)
        if (renvoi->Egal(infos))
            return numero;
    const uint32_t numero = FGestionnaire.NouveauNumero();
    FRenvois[numero] = std::make_unique<TInfosCours>(infos);
    // 0 stands for "no note yet", which works because the manager's counter starts at 1.
    if (PremierNumero == 0)
        PremierNumero = numero;
    return numero;
}

void TRenvoisCoursGrille::Numeros(TypeArrayNumerosRenvois& numeros) const
{
    numeros.clear();
    numeros.reserve(FRenvois.size());
    for (const auto& entree : FRenvois)
        numeros.push_back(entree.first);
}

// Computed from the first number and the count, so it relies on the grid's numbers being
// consecutive: first 4 with 3 notes gives 6.
uint32_t TRenvoisCoursGrille::DernierNumero() const
{
    return FRenvois.empty() ? 0 : PremierNumero + static_cast<uint32_t>(FRenvois.size()) - 1;
}

// The pointer belongs to the grid and is null for an unknown number; the measuring and drawing
// methods rely on that null to do nothing.
const TInfosCours* TRenvoisCoursGrille::Renvoi(uint32_t numero) const
{
    const auto it = FRenvois.find(numero);
    return it == FRenvois.end() ? nullptr : it->second.get();
}

// Plays a note as a series of pieces: the number in parentheses, the items, then the terminator.
// The caller must have set FZone and FLargeur for the one-line modes, or FBloc, FLigne and FMesure
// for the block modes.
void TRenvoisCoursGrille::Parcourir(uint32_t numero, QPainter& canevas, const TPoliceImpression& police,
                                    TFaconRenvoi facon)
{
    const TInfosCours* renvoi = Renvoi(numero);
    if (renvoi == nullptr)
        return;
    canevas.save();
    renvois_cours::PreparerPolice(canevas, police);
    const bool enBloc = facon == TFaconRenvoi::MesurerBloc || facon == TFaconRenvoi::DessinerBloc;
    // The clip is intersected with the one in force and goes away with the restore at the end.
    if (facon == TFaconRenvoi::DessinerBloc)
        canevas.setClipRect(FBloc->Rect.EnQRect(), Qt::IntersectClip);

    auto traiter = [&](const std::string& texte, uint8_t style, uint8_t separation) {
        // On one line the separator is a piece of its own in plain style, so an underlined item
        // does not underline the comma before it.
        if (!enBloc) {
            if (separation == 2 || separation == 3)
                PlacerEnLigne(canevas, renvois_cours::Separateur(separation), 0, facon == TFaconRenvoi::Dessiner);
            PlacerEnLigne(canevas, texte, style, facon == TFaconRenvoi::Dessiner);
            return;
        }
        // The number (0) goes to column 0 and the first item (1) to column 1 of the same line; the
        // later pieces continue from where FZone stands.
        if (separation == 0 || separation == 1)
            FBloc->RectCellule(FLigne, separation, FZone);
        PlacerEnBloc(canevas, renvois_cours::Separateur(separation), texte, style, separation);
    };
    traiter("(" + std::to_string(numero) + ") ", 0, 0);
    bool premier = true;
    for (const TypeInfoCours& item : renvoi->Elements) {
        // The first item is placed as 1 whatever separation it carries, so no separator ever
        // follows the number directly.
        traiter(item.Texte, item.Style, premier ? uint8_t{1} : item.Separation);
        premier = false;
    }
    // Code 4 has no separator text of its own: the " ; " is passed as the piece and can wrap like
    // an item.
    traiter(" ; ", 0, 4);
    canevas.restore();
}

// Advances FZone and FLargeur by the width even when nothing is drawn, which is how the measuring
// mode gets its total.
void TRenvoisCoursGrille::PlacerEnLigne(QPainter& canevas, const std::string& texte, uint8_t style, bool dessiner)
{
    renvois_cours::FixerStyle(canevas, style);
    const int32_t largeur = renvois_cours::LargeurTexteRenvoi(canevas, texte);
    if (dessiner)
        TDessinImp::EcrireTexte(canevas, FZone.EnQRect(), QString(), false, TDessinImp::avCentre,
                                TDessinImp::ahGauche, renvois_cours::ChaineRenvoi(texte));
    FZone.Gauche += largeur;
    FLargeur += largeur;
}

// An item that passes the block's right edge goes to the next line with its separator, except the first text
// item, which is shortened where it stands.
void TRenvoisCoursGrille::PlacerEnBloc(QPainter& canevas, const std::string& separateur, const std::string& texte,
                                       uint8_t style, uint8_t separation)
{
    renvois_cours::FixerStyle(canevas, 0);
    // The separator is measured in plain style because it is drawn in plain style; measured in the
    // item's style, a bold item would shift the text after it.
    const int32_t largeurSeparateur = separateur.empty() ? 0 : renvois_cours::LargeurTexteRenvoi(canevas, separateur);
    renvois_cours::FixerStyle(canevas, style);
    const int32_t largeurTexte = renvois_cours::LargeurTexteRenvoi(canevas, texte);
    // With the left at 180, a separator of 10, a text of 30 and a right edge at 200, 220 passes
    // the edge and the piece wraps.
    const bool depasse = FZone.Gauche + largeurSeparateur + largeurTexte > FBloc->Rect.Droite;
    if (depasse && separation != 1) {
        ++FLigne;
        // Column 1 again: continued lines align under the texts and leave the number column empty.
        FBloc->RectCellule(FLigne, 1, FZone);
    }
    const bool raccourcir = depasse && separation == 1;
    if (!separateur.empty()) {
        renvois_cours::FixerStyle(canevas, 0);
        // MesurerBloc and DessinerBloc both come through here, and FMesure alone decides whether
        // anything is written.
        if (!FMesure)
            TDessinImp::EcrireTexte(canevas, FZone.EnQRect(), QStringLiteral("."), false, TDessinImp::avCentre,
                                    TDessinImp::ahGauche, renvois_cours::ChaineRenvoi(separateur));
        FZone.Gauche += largeurSeparateur;
        renvois_cours::FixerStyle(canevas, style);
    }
    if (!FMesure)
        TDessinImp::EcrireTexte(canevas, FZone.EnQRect(), QStringLiteral("."), raccourcir, TDessinImp::avCentre,
                                TDessinImp::ahGauche, renvois_cours::ChaineRenvoi(texte));
    FZone.Gauche += largeurTexte;
}

// Starts from an empty zone, since only the sum of the widths counts here.
int32_t TRenvoisCoursGrille::LargeurRenvoi(uint32_t numero, QPainter& canevas, const TPoliceImpression& police)
{
    FLargeur = 0;
    FZone = {};
    Parcourir(numero, canevas, police, TFaconRenvoi::Mesurer);
    return FLargeur;
}

// Writes from the left edge of `rect` on; unlike the block drawing, it sets no clip.
void TRenvoisCoursGrille::DessinerRenvoiEnLigne(uint32_t numero, QPainter& canevas, const TPoliceImpression& police,
                                                const TRectImp& rect)
{
    FLargeur = 0;
    FZone = rect;
    Parcourir(numero, canevas, police, TFaconRenvoi::Dessiner);
}

int32_t TRenvoisCoursGrille::NombreLignesRenvoi(uint32_t numero, TBlocImpression& bloc, const TPoliceImpression& police,
                                                int32_t ligne)
{
    if (Renvoi(numero) == nullptr || bloc.Canevas == nullptr)
        return 0;
    FBloc = &bloc;
    FLigne = ligne;
    // Has to be set before the walk and cleared after it, or the measuring would write on the
    // canvas.
    FMesure = true;
    Parcourir(numero, *bloc.Canevas, police, TFaconRenvoi::MesurerBloc);
    FMesure = false;
    const int32_t n = FLigne - ligne + 1;
    FLigne = ligne;
    return n;
}

void TRenvoisCoursGrille::DessinerRenvoi(uint32_t numero, TBlocImpression& bloc, const TPoliceImpression& police,
                                         int32_t& ligne)
{
    if (Renvoi(numero) == nullptr || bloc.Canevas == nullptr)
        return;
    FBloc = &bloc;
    FLigne = ligne;
    FMesure = false;
    Parcourir(numero, *bloc.Canevas, police, TFaconRenvoi::DessinerBloc);
    ligne = FLigne;
}

// Shared by the measuring and drawing of the title: cuts it to the block's width and returns the
// number of lines, writing them only when FMesure is false. Without a canvas the title takes 0
// lines.
int32_t TRenvoisCoursGrille::EcrireEntete(TBlocImpression& bloc, int32_t ligne, bool suite)
{
    if (bloc.Canevas == nullptr)
        return 0;
    std::string texte = Titre;
    if (suite)
        texte += " " + TraduireCle("SupConstSuiteEntreParentheses");
    QPainter& canevas = *bloc.Canevas;
    canevas.save();
    QFont police = canevas.font();
    police.setBold(true);
    canevas.setFont(police);
    canevas.setPen(QColor(Qt::black));
    QStringList lignes;
    // The cut runs after the font is set to bold, since the line breaks depend on the bold widths.
    const bool entieres = TDessinImp::DecouperEnLignes(canevas, renvois_cours::ChaineRenvoi(texte), &lignes,
                                                       QStringLiteral(" "), bloc.Rect.Largeur());
    if (!FMesure) {
        for (qsizetype k = 0; k < lignes.size(); ++k) {
            TRectImp rect;
            bloc.RectLignes(ligne + static_cast<int32_t>(k), 2, rect);
            TDessinImp::EcrireTexte(canevas, rect.EnQRect(), QStringLiteral("."), !entieres, TDessinImp::avCentre,
                                    TDessinImp::ahGauche, lignes[k]);
        }
    }
    canevas.restore();
    return static_cast<int32_t>(lignes.size());
}

int32_t TRenvoisCoursGrille::NombreLignesEntete(TBlocImpression& bloc, bool suite)
{
    FMesure = true;
    const int32_t n = EcrireEntete(bloc, 0, suite);
    FMesure = false;
    return n;
}

// Leaves `ligne` just after the title, so a title of 2 lines drawn at 4 gives 6, whereas
// DessinerRenvoi leaves it on the last line written.
void TRenvoisCoursGrille::DessinerEntete(TBlocImpression& bloc, int32_t& ligne, bool suite)
{
    FMesure = false;
    ligne += EcrireEntete(bloc, ligne, suite);
}

void TRenvoisCoursGrille::RenvoiEnHtml(uint32_t numero, std::string& html) const
{
    const TInfosCours* renvoi = Renvoi(numero);
    if (renvoi == nullptr)
        return;
    static constexpr const char* NL = "\r\n";
    std::string corps;
    for (const TypeInfoCours& item : renvoi->Elements) {
        // The separator depends on text already written, not on the item's position, so items with
        // empty text at the start produce none.
        if (!corps.empty()) {
            if (item.Separation == 2)
                corps += std::string(NL) + " - ";
            else if (item.Separation == 3)
                corps += std::string(NL) + ", ";
        }
        std::string style;
        if ((item.Style & StylePoliceImp::Gras) != 0)
            style += "font-weight:bold; ";
        if ((item.Style & StylePoliceImp::Italique) != 0)
            style += "font-style:italic; ";
        if ((item.Style & StylePoliceImp::Souligne) != 0)
            style += "text-decoration:underline; ";
        // The base's names are text: "<" or "&" in a subject name must not become markup.
        const std::string texte = TFragmentHtml::TexteEnHtml(nullptr, item.Texte, renvois_cours::PageHtmlRenvois);
        if (!style.empty())
            corps += std::string(NL) + "<font style=\"" + style + "\">" + NL + texte + NL + "</font>";
        else
            corps += texte;
    }
    // A note without any text keeps its row and number but gets no terminator.
    if (!corps.empty())
        corps += " ; ";
    html += std::string(NL) + "<tr><td width=\"20px\" valign=\"top\">(" + std::to_string(numero) + ")</td>" + NL +
            "<td>" + NL + corps + NL + "</td></tr>";
}

// ---- TRenvoisCoursImp

void TRenvoisCoursImp::Vider()
{
    FGrilles.clear();
    NumeroSuivant = 1;
}

// Calling it again for the same grid number replaces the object and frees the earlier one, so
// references and pointers to that one die. The new object keeps a reference to this manager, which
// must outlive it.
TRenvoisCoursGrille& TRenvoisCoursImp::CreerRenvoisGrille(uint32_t grille, const std::string& titre)
{
    auto& renvois = FGrilles[grille];
    renvois = std::make_unique<TRenvoisCoursGrille>(titre, *this);
    return *renvois;
}

TRenvoisCoursGrille* TRenvoisCoursImp::RenvoisDeGrille(uint32_t grille)
{
    const auto it = FGrilles.find(grille);
    return it == FGrilles.end() ? nullptr : it->second.get();
}

// The map is ordered by grid number, so its first entry is the smallest.
uint32_t TRenvoisCoursImp::PremiereGrille() const
{
    return FGrilles.empty() ? 0 : FGrilles.begin()->first;
}

void TRenvoisCoursImp::Oublier(uint32_t grille)
{
    const auto it = FGrilles.find(grille);
    if (it == FGrilles.end())
        return;
    // Read before the erase, which destroys the object holding it.
    NumeroSuivant = it->second->PremierNumero;
    FGrilles.erase(it);
}

void TRenvoisCoursImp::TexteNumeroMax(std::string& texte) const
{
    uint32_t n = 0;
    for (const auto& entree : FGrilles)
        n = std::max(n, entree.second->DernierNumero());
    // The label is sized from the number of digits alone: a largest number of 137 gives "(888) ",
    // so a column measured with it fits the shorter numbers too.
    texte = n == 0 ? "() " : "(" + std::string(std::to_string(n).size(), '8') + ") ";
}
