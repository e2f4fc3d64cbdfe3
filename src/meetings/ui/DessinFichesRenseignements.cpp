/*
 * Paints one row of a parents' sheet at a time on the painter the report hands in.
 * DessinerLigneFicheRenseignements dispatches on the row's kind: header, legend and grid are given
 * their data and passed to their own painters, while a children's row goes through
 * DessinerTablesEnfants to TableEnfantFiche, which builds the table from CelluleFiche and
 * VoeuProfesseurFiche. A table is drawn whole from its first row, down over the rows that follow.
 * The canvas's font is the shared state: its point size on entry is the table's base size, the
 * helpers change weight and pen as they go.
 */
#include "meetings/ui/DessinFichesRenseignements.h"

#include "controls/gfx/TexteTraduit.h"
#include "framework/services/UtilitairesCouleur.h"
#include "meetings/LignesImpressionRencontres.h"
#include "meetings/LignesRencontres.h"
#include "meetings/WinSessionRencontre.h"
#include "meetings/ui/EnteteLettreFamille.h"
#include "meetings/ui/GrilleIndisponibilitesFamille.h"
#include "meetings/ui/LegendeFicheRenseignements.h"
#include "meetings/ui/WinAffRencontre.h"
#include "model/records/Classes.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/Responsables.h"
#include "model/records/WinMatiere.h"
#include "printing/lists/VclQrBande.h"

#include <QtGui/QFontMetrics>
#include <QtGui/QImage>
#include <QtGui/QPainter>

#include <algorithm>
#include <cmath>

namespace {

namespace F = FormatTexteBande;
namespace B = BorduresBande;

// Changes size and weight and keeps the rest of the canvas's font. The size is held at 1 or more
// because QFont refuses a point size of 0 or less. The pen goes back to black too, as what was
// drawn before may have left another one.
void PoliceFiche(QPainter& canevas, int32_t taille, bool gras)
{
    QFont police = canevas.font();
    police.setPointSize(std::max(taille, 1));
    police.setBold(gras);
    canevas.setFont(police);
    canevas.setPen(Qt::black);
}

// A framed cell, its text cut with "." to it.
void CelluleFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& r, const QString& texte, uint16_t format,
                  TColor fond, bool gras)
{
    // Fill, text, frame, in that order: the fill would cover the text, and the frame comes last so
    // that neither eats into its lines. The size is read back from the canvas, so only the weight
    // changes, and it stays changed after the call.
    bande.PeindreFond(canevas, r, fond, false);
    PoliceFiche(canevas, canevas.font().pointSize(), gras);
    TQRVCLBande::EcrireTexte(canevas, r.adjusted(2, 0, -2, 0), texte, format | F::LigneSeule | F::SansPrefixe, true,
                             QStringLiteral("."));
    TQRVCLBande::TracerBordures(canevas, r, B::Toutes, clBlack);
}

// Keys of the short labels, indexed by the wish level from 0 to 3. The table's header can use all
// four, the teacher's box the first three.
constexpr const char* LettresNiveaux[4] = {"FicImpDesiderataParentsElevesF", "FicImpDesiderataParentsElevesS",
                                           "FicImpDesiderataParentsElevesP", "FicImpDesiderataParentsElevesX"};
constexpr const char* LibellesNiveaux[4] = {"FicImpDesiderataParentsElevesFacultative",
                                            "FicImpDesiderataParentsElevesSouhaitee",
                                            "FicImpDesiderataProfesseurPrioritaire", "FicImpDesiderataParentsElevesX"};

// The teacher's own wish in its box: a letter in black and white, else its picture; nothing for no meeting.
void VoeuProfesseurFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& boite, uint8_t voeu)
{
    // Fill and frame come before the level is tested, so a line without a wish still shows an
    // empty box and the column stays unbroken.
    bande.PeindreFond(canevas, boite, clWhite, false);
    TQRVCLBande::TracerBordures(canevas, boite, B::Toutes, clBlack);
    // Also keeps the index into LettresNiveaux and the picture lookup to levels 0, 1 and 2.
    if (voeu > 2)
        return;
    if (!bande.Rapport().Couleur) {
        canevas.setPen(Qt::black);
        TQRVCLBande::EcrireTexte(canevas, boite, TexteTraduit(LettresNiveaux[voeu]),
                                 F::Centre | F::CentreVertical | F::LigneSeule | F::SansPrefixe, false, QStringLiteral("."));
        return;
    }
    const QImage& image = ImageRencontre(ImageVoeuRencontre(voeu));
    if (image.isNull())
        return;
    // The picture is a square of three quarters of the shorter side, centred. A box of 30 by 20
    // gives a side of 15, set 7 pixels from the left and 2 from the top.
    const int32_t cote = static_cast<int32_t>(std::lround(0.75 * std::min(boite.width(), boite.height())));
    const QRect carre(boite.left() + (boite.width() - cote) / 2, boite.top() + (boite.height() - cote) / 2, cote, cote);
    canevas.drawImage(carre, image);
}

// One child's tables in the area `zone` (its first row's height the row height), under its name.
void TableEnfantFiche(TQRVCLBande& bande, QPainter& canevas, const QRect& zone, uint32_t eleve, int32_t type,
                      bool abreger, const TOptionsDessinFiches& o)
{
    const int32_t s = zone.height();
    const int32_t w = zone.width();
    const int32_t f = canevas.font().pointSize();
    const std::vector<TLigneRencontre> lignes = LignesVoeuxEnfant(eleve, type, o.ColonneTri);
    // The main teacher's column opens only when a line of this child would be marked in it, so two
    // tables side by side can differ in their columns.
    const bool pp = o.NomProfPrinc && AvecProfPrincipal(lignes);
    const auto rangs = static_cast<int32_t>(lignes.size());

    // The name takes one row and half a row of space follows. With rows of 20 and 3 teachers, the
    // fill is 30 + 20 * (2 + 3) = 130 pixels high, the two header rows included, and so runs well
    // past the bottom of `zone`.
    const int32_t nomEleve = static_cast<int32_t>(std::lround(1.5 * s));
    bande.PeindreFond(canevas, QRect(zone.left(), zone.top(), w, nomEleve + s * (2 + rangs)), clWhite, false);
    PoliceFiche(canevas, f, true);
    TQRVCLBande::EcrireTexte(canevas, QRect(zone.left(), zone.top(), w, s), QString::fromStdString(PrenomNomEleve(eleve)),
                             F::Gauche | F::CentreVertical | F::LigneSeule | F::SansPrefixe, true, QStringLiteral("."));

    const int32_t niveaux = o.PasDeRencontre ? 4 : 3;
    // The divisors keep the levels inside the last third of the table. For a width of 390, four
    // levels take 4 * 30 = 120 pixels and three take 3 * 39 = 117, both under 130.
    const int32_t largeurNiveau = w / (o.PasDeRencontre ? 13 : 10);
    const int32_t x0 = zone.left();
    // Each optional box moves the subject column right by one row height. With a width of 390,
    // rows of 20 and both boxes, the teacher's column is 130 + 20 + 20 = 170 wide.
    const int32_t xMatiere = x0 + w / 3 + (o.DesiderataProf ? s : 0) + (pp ? s : 0);
    // The levels normally start at two thirds of the width; the max keeps the subject column from
    // getting a negative width when tall rows and both boxes push xMatiere beyond that.
    const int32_t xNiveaux = std::max(x0 + 2 * w / 3, xMatiere);
    const int32_t y0 = zone.top() + nomEleve;

    // Headers over two rows, the levels' labels in their colours.
    const TColor argent = clSilver;
    CelluleFiche(bande, canevas, QRect(x0, y0, xMatiere - x0, 2 * s), TexteTraduit("WinConstProfesseur"),
                 F::Centre | F::CentreVertical, argent, true);
    CelluleFiche(bande, canevas, QRect(xMatiere, y0, xNiveaux - xMatiere, 2 * s), TexteTraduit("WinConstMatiere"),
                 F::Centre | F::CentreVertical, argent, true);
    CelluleFiche(bande, canevas, QRect(xNiveaux, y0, largeurNiveau * niveaux, s),
                 TexteTraduit("FicImpDesiderataProfesseurRencontre"), F::Centre | F::CentreVertical, argent, true);
    // The fourth level takes the short label whatever `abreger` says.
    for (int32_t n = 0; n < niveaux; ++n)
        CelluleFiche(bande, canevas, QRect(xNiveaux + n * largeurNiveau, y0 + s, largeurNiveau, s),
                     TexteTraduit(abreger || n == 3 ? LettresNiveaux[n] : LibellesNiveaux[n]),
                     F::Centre | F::CentreVertical, CouleurHexa(CouleurNiveauVoeuFamille(static_cast<uint8_t>(n))),
                     true);

    PoliceFiche(canevas, f, false);
    const int32_t boite = static_cast<int32_t>(std::lround(1.5 * s));
    for (int32_t i = 0; i < rangs; ++i) {
        const TLigneRencontre& l = lignes[static_cast<size_t>(i)];
        const int32_t y = y0 + s * (2 + i);
        const QRect prof(x0, y, xMatiere - x0, s);
        // Left plus width, as QRect::right() is one pixel less. The boxes are taken off from this
        // end: the wish box outermost, the main teacher's to its left, the name in what remains.
        // In a column of 170 with two boxes of 30, the name's part ends at 110.
        int32_t finNom = prof.left() + prof.width();
        if (o.DesiderataProf) {
            finNom -= boite;
            VoeuProfesseurFiche(bande, canevas, QRect(finNom, y, boite, s), l.VoeuProfesseur);
        }
        if (pp) {
            finNom -= boite;
            const QRect marque(finNom, y, boite, s);
            // Framed on every line once the column is open, marked or not, so that the names end
            // at the same place all down the table.
            TQRVCLBande::TracerBordures(canevas, marque, B::Toutes, clBlack);
            if (EstProfesseurPrincipalDeClasse(l.Professeur, l.Classe))
                TQRVCLBande::EcrireTexte(canevas, marque, TexteTraduit("FicImpDesiderataParentsElevesLegendesPP"),
                                         F::Centre | F::CentreVertical | F::LigneSeule | F::SansPrefixe, true,
                                         QStringLiteral("."));
        }
        // NomProfesseurFiche measures with the font on the canvas, so size and weight must be set
        // before the call.
        PoliceFiche(canevas, f, false);
        TQRVCLBande::EcrireTexte(canevas, QRect(prof.left() + 2, y, std::max(finNom - prof.left() - 4, 0), s),
                                 NomProfesseurFiche(canevas, l.Professeur, o, w),
                                 F::Gauche | F::Haut | F::LigneSeule | F::SansPrefixe, true, QStringLiteral("."));
        TQRVCLBande::TracerBordures(canevas, prof, B::Toutes, clBlack);
        CelluleFiche(bande, canevas, QRect(xMatiere, y, xNiveaux - xMatiere, s),
                     QString::fromStdString(LibelleMatiere(l.Matiere)), F::Gauche | F::Haut, clWhite, false);
        for (int32_t n = 0; n < niveaux; ++n)
            CelluleFiche(bande, canevas, QRect(xNiveaux + n * largeurNiveau, y, largeurNiveau, s), QString(), F::Gauche,
                         clWhite, false);
    }
    PoliceFiche(canevas, f, false);
}

} // namespace

// Without PrenomProf the initial option has no effect. With both on, the initial is used however
// much room there is; the width counts only when the full first name is wanted.
QString NomProfesseurFiche(QPainter& canevas, uint32_t professeur, const TOptionsDessinFiches& o, int32_t largeur)
{
    if (!o.PrenomProf)
        return QString::fromStdString(NomCompletProfesseur(professeur, 7));
    if (o.InitialePrenomProf)
        return QString::fromStdString(NomCompletProfesseur(professeur, 6));
    const QString complet = QString::fromStdString(NomCompletProfesseur(professeur, 5));
    // A name exactly `largeur` wide keeps its first name. The shorter form is not measured again
    // and can still be too wide, so cutting it is left to whoever writes it.
    if (QFontMetrics(canevas.font()).horizontalAdvance(complet) > largeur)
        return QString::fromStdString(NomCompletProfesseur(professeur, 6));
    return complet;
}

// False for an empty list. The table's column and the legend's entry both rest on this test, so
// the legend explains the mark when a table can show it.
bool AvecProfPrincipal(const std::vector<TLigneRencontre>& lignes)
{
    return std::any_of(lignes.begin(), lignes.end(),
                       [](const TLigneRencontre& l) { return EstProfesseurPrincipalDeClasse(l.Professeur, l.Classe); });
}

void DessinerTablesEnfants(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, const TLigneImpVoeu& ligne,
                           const std::vector<uint32_t>& enfants, const TOptionsDessinFiches& o)
{
    // The row's NombreEnfants serves as an offset into `enfants`. With 3 children, an offset of 0
    // draws the first two and an offset of 2 the third alone; an offset past the end, or an empty
    // list, draws nothing.
    const auto premier = static_cast<size_t>(std::max(ligne.NombreEnfants, 0));
    if (premier >= enfants.size())
        return;
    const int32_t w = rect.width();
    // Counted over the sheet and not over this row, so a last child left alone on its row has the
    // same short labels as the others. For an only child the labels are shortened when the
    // measured one is wider than a level column.
    bool abreger = enfants.size() > 1;
    if (!abreger)
        abreger = QFontMetrics(canevas.font()).horizontalAdvance(TexteTraduit("FicImpDesiderataParentsElevesFacultative")) >
                  w / (o.PasDeRencontre ? 13 : 10);
    // Only a sheet with one child uses the full width; the odd last child of several stays in the
    // left half.
    if (enfants.size() == 1) {
        TableEnfantFiche(bande, canevas, rect, enfants[premier], ligne.TypeResponsable, abreger, o);
        return;
    }
    // The right half takes the odd pixel: a width of 401 gives 200 and 201.
    const int32_t moitie = w / 2;
    TableEnfantFiche(bande, canevas, QRect(rect.left(), rect.top(), moitie, rect.height()), enfants[premier],
                     ligne.TypeResponsable, abreger, o);
    if (premier + 1 < enfants.size())
        TableEnfantFiche(bande, canevas, QRect(rect.left() + moitie, rect.top(), w - moitie, rect.height()),
                         enfants[premier + 1], ligne.TypeResponsable, abreger, o);
}

void DessinerLigneFicheRenseignements(TQRVCLBande& bande, QPainter& canevas, const QRect& rect, uint32_t numero,
                                      const TLigneImpVoeu& ligne, const TOptionsDessinFiches& o)
{
    using G = GenreLigneImpVoeu;
    if (ligne.Genre != G::Entete && ligne.Genre != G::Legende && ligne.Genre != G::Fiche && ligne.Genre != G::Grille)
        return;
    const TContenuListeRencontresRendu rendu;
    const QFont police = canevas.font();
    // Header, legend and tables draw on this one ordered list, which is what keeps the row's
    // offset pointing at the same child.
    const std::vector<uint32_t> enfants =
        EnfantsFiche(ligne.Responsable1, ligne.Responsable2, ligne.TypeResponsable, o.ColonneTri);
    if (ligne.Genre == G::Entete) {
        TEnteteLettreFamille e;
        e.Texte = ligne.Texte;
        e.Responsable = ligne.Responsable1;
        e.Enfants = enfants;
        e.PageFiche = ligne.PageFiche;
        e.NombrePagesFiche = ligne.NombrePagesFiche;
        e.HauteurEntete = ligne.HauteurEntete;
        e.EnveloppeFenetre = o.EnveloppeFenetre;
        e.AdresseDesParents = o.AdresseDesParents;
        e.DateDeRetour = o.DateDeRetour;
        e.DateRetour = o.DateRetour;
        e.TexteIntroduction = o.TexteIntroduction;
        e.Introduction = o.Introduction;
        e.Aujourdhui = o.Aujourdhui;
        EnteteLettreFamille(bande, canevas, rect, e);
    } else if (ligne.Genre == G::Legende) {
        TLegendeFicheRenseignements l;
        l.NombreEnfants = ligne.NombreEnfants;
        l.AvecRappel = ligne.AvecRappel;
        l.AutreResponsable = ligne.Responsable2 != 0 ? NomCompletResponsableImpression(ligne.Responsable2) : std::string();
        l.PasDeRencontre = o.PasDeRencontre;
        // Looks at all the sheet's children until one has a main teacher, since the legend covers
        // the sheet and not one table.
        if (o.NomProfPrinc)
            l.ProfPrincipal = std::any_of(enfants.begin(), enfants.end(), [&](uint32_t e) {
                return AvecProfPrincipal(LignesVoeuxEnfant(e, ligne.TypeResponsable, o.ColonneTri));
            });
        l.Textes = o.Legendes;
        DessinerLegendeFicheRenseignements(bande, canevas, rect, l);
    } else if (ligne.Genre == G::Fiche)
        DessinerTablesEnfants(bande, canevas, rect, ligne, enfants, o);
    else if (ligne.Genre == G::Grille) {
        // To the page's last row.
        const TEtatRapportBande& r = bande.Rapport();
        // At least 1, as the modulo below would divide by zero. The count includes the present
        // row: with 40 rows a page, row 45 has 4 rows above it on its page and 40 - 4 = 36 left,
        // so the grid ends with row 80.
        const uint32_t parPage = std::max<uint32_t>(r.LignesParPage, 1);
        const auto restantes = static_cast<int32_t>(parPage - (std::max<uint32_t>(numero, 1) - 1) % parPage);
        const uint32_t session = SessionRencontreCourante();
        DessinerGrilleIndisponibilites(bande, canevas,
                                       QRect(rect.left(), rect.top(), rect.width(), rect.height() * restantes),
                                       rect.height(), ligne.Texte, ligne.NombreEnfants, DebutDeSession(session),
                                       DureeSession(session));
    }
    canevas.setFont(police);
}
