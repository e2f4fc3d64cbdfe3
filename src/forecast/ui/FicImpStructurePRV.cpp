/*
 * Prints the forecast structure of the current level as a table, following the lines its display
 * model shows. The constructor picks one of two models by calculation mode, and every later choice
 * between class and MEF layout rests on that same FMode. LignesStructure then turns the model's
 * lines into print lines whose texts, backgrounds, bold flags and inks are already settled.
 * Painting goes cell by cell: DessinerCellule sends the fixed rows to DessinerTitres and draws the
 * others from FCourante. A zone covering several columns is painted once, from its first column,
 * and the columns it covers draw nothing.
 */
#include "forecast/ui/FicImpStructurePRV.h"

#include "forecast/ui/FicStructurePRV.h"

#include "forecast/displays/WinAffStructurePrev.h"
#include "forecast/structures/WinStructureClassePrev.h"
#include "forecast/ui/ImpressionsPrevision.h"

#include "controls/lists/QxSkinListe.h"
#include "controls/gfx/TexteTraduit.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/OutilDuree.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Niveaux.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

#include <numeric>

namespace fic_imp_structure_prv {

// Relative widths, not final ones: LargeursColonnes scales them to the page. The weighted needs
// come last so that they can be dropped by shortening the count.
constexpr double LargeursBase[ColonnesImpStructure] = {200, 150, 150, 70, 70, 70, 70, 70, 70, 90, 90};
constexpr TColor GrisMoyen = 0x808080;

TParametresFicheImpListe Parametres()
{
    return ParametresImpPrevision("FicStructurePRVImpressionPrevisionParMatiere",
                                  "FicImpStructurePRVPrevisionParMatiere", 354);
}

std::string TexteDuree(double d) { return TOutilDuree::DureeEnChaine(TypeDuree{d}); }

bool ParClasse(uint8_t mode) { return mode == ModeCalculStructurePrev::ClassesPrev; }

} // namespace fic_imp_structure_prv
namespace fisp = fic_imp_structure_prv;

// LignesStructure sets just the cells that differ from plain black on white, so these defaults
// must be in place before it starts.
TLigneImpStructure::TLigneImpStructure()
{
    Fonds.fill(clWhite);
    Gras.fill(false);
    Encres.fill(clBlack);
}

// The width function reads FModele when it is called, not when it is captured. The model is
// created in the body, after the base class is built, so the base constructor must not call the
// function.
TFicheImpStructurePRV::TFicheImpStructurePRV(QWidget* owner)
    : TFicheImpCellulesNumerotees(fisp::Parametres(), 4,
                                  [this](double W) { return LargeursColonnes(W, FModele->PonderationsUtilisees()); },
                                  owner)
{
    // The mode is read once. FMode and the concrete type of FModele must stay paired, because
    // LignesStructure casts the model on the strength of FMode.
    FMode = ModeCalculStructure();
    if (fisp::ParClasse(FMode))
        FModele = std::make_unique<TInfosAffichageStructureClassePrev>();
    else
        FModele = std::make_unique<TInfosAffichageStructureMefPrev>();
    FModele->StructuresChoisies.clear();
    FModele->AffecterNiveau(NiveauCourantStructure);
    // Emptiness is tested on the model, since LignesStructure returns a totals line even when
    // there is nothing above it.
    if (FModele->Lignes().empty())
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

// Defined here because the header only forward-declares the model type, and unique_ptr needs the
// complete type to destroy it.
TFicheImpStructurePRV::~TFicheImpStructurePRV() = default;

// Each width is its base share of W. With W = 2020 and no weighted needs, the ten bases add up to
// 1010, so the factor is 2 and the columns measure 400, 300, 300, six times 140, then 180.
std::vector<double> TFicheImpStructurePRV::LargeursColonnes(double W, bool avecPonderation)
{
    const size_t n = avecPonderation ? 11 : 10;
    const double somme = std::accumulate(fisp::LargeursBase, fisp::LargeursBase + n, 0.0);
    std::vector<double> largeurs;
    for (size_t i = 0; i < n; ++i)
        largeurs.push_back(fisp::LargeursBase[i] * W / somme);
    return largeurs;
}

// Although const, this changes the model: the unfolding default is applied to it before its
// displayed lines are counted and read.
std::vector<TLigneImpStructure> TFicheImpStructurePRV::LignesStructure() const
{
    namespace G = GenreLigneStructurePrev;
    TInfosAffichageStructurePrev& m = *FModele;
    m.AffecterDeplieParDefaut(StructureDeployee);
    const bool parClasse = fisp::ParClasse(FMode);
    // NombreStructuresExcessif is reached through the concrete class of each model, hence the
    // casts. They hold because the constructor chose the class from the same FMode.
    const auto excessif = [&](const TLigneStructurePrev& l) {
        return parClasse ? static_cast<TInfosAffichageStructureClassePrev&>(m).NombreStructuresExcessif(l)
                         : static_cast<TInfosAffichageStructureMefPrev&>(m).NombreStructuresExcessif(l);
    };
    const TJeuxCouleurs& jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    std::vector<TLigneImpStructure> lignes;
    // These three variables carry state from one line to the next, so the lines must be visited in
    // display order.
    std::string matiere;
    bool sousGroupe = false, note = false;
    const size_t n = m.NombreLignesAffichees();
    for (size_t i = 0; i < n; ++i) {
        const TLigneStructurePrev* lp = m.LigneAffichee(i);
        if (lp == nullptr)
            break;
        const TLigneStructurePrev& l = *lp;
        const bool structure = m.EstLigneStructure(l);
        const bool haut = l.GenreLigne == G::SousMatiere || l.GenreLigne == G::Matiere;
        TLigneImpStructure p;
        p.GenreLigne = l.GenreLigne;
        // The subject text is renewed on subject and sub-subject lines and copied into the lines
        // below, which lets any of them recall it at the top of a page.
        if (haut)
            matiere = m.TexteMatiere(l);
        p.Matiere = matiere;
        p.Modalite = m.TexteModalite(l);
        // A sub-subject opens a subgroup that lasts until the next subject line; other kinds of
        // line leave the state as it is.
        if (l.GenreLigne == G::SousMatiere)
            sousGroupe = true;
        else if (l.GenreLigne == G::Matiere)
            sousGroupe = false;
        p.SousGroupe = sousGroupe;
        auto& t = p.Textes;
        t[0] = matiere;
        t[1] = m.TexteDiscipline(l);
        t[2] = parClasse && structure ? m.TexteClasses(l) : l.Libelle;
        t[3] = m.TexteEffectif(l);
        // The duration goes under one column according to its kind: 0 to column 5, 1 to column 7,
        // 2 to column 8. Any other kind leaves the three blank.
        for (uint8_t genre = 0; genre < 3; ++genre)
            if (structure && l.GenreDuree == genre)
                t[genre == 0 ? 4 : genre == 1 ? 6 : 7] = fisp::TexteDuree(l.Duree);
        // A regrouped line has its count in column 9, another in column 6. Three ungrouped
        // structures give "3" in t[5], and a count of zero stays blank.
        if (structure && l.NombreStructures != 0)
            t[l.Regroupee ? 8 : 5] = std::to_string(l.NombreStructures);
        // The unweighted needs decide for both columns: at zero or below, the weighted ones are
        // left blank too.
        if (l.Besoins > 0) {
            t[9] = fisp::TexteDuree(l.Besoins);
            t[10] = fisp::TexteDuree(l.BesoinsPonderes);
        }
        // The mark compares the MEF head count with the line's own: 28 against 30 gives "<", 30
        // against 28 gives ">", and equal counts give none.
        if (parClasse && l.GenreLigne == G::Matiere) {
            p.EffectifMef = std::to_string(l.EffectifMef);
            if (int64_t(l.EffectifMef) != l.Effectif)
                p.Marque = int64_t(l.EffectifMef) < l.Effectif ? "<" : ">";
        }
        // Backgrounds.
        if (parClasse) {
            // A discipline line leaves column 1 white, because that column belongs to the subject
            // above, while a subject or sub-subject line is coloured across its full width.
            if (l.GenreLigne == G::Discipline)
                std::fill(p.Fonds.begin() + 1, p.Fonds.end(), jeu.Couleurs[2]);
            else if (haut)
                p.Fonds.fill(jeu.Couleurs[4]);
        } else if (!structure) {
            p.Fonds.fill(jeu.Couleurs[2]);
        } else if (l.GenreLigne == 2 || l.GenreLigne == 3) {
            // The whole line is coloured first, then the discipline cell and the count cell are
            // turned white again; the count cell is the one chosen for the text above.
            p.Fonds.fill(jeu.Couleurs[2]);
            p.Fonds[1] = clWhite;
            p.Fonds[l.Regroupee ? 8 : 5] = clWhite;
        }
        // By class the whole line is bold. By MEF just columns 1 to 3 and the needs, columns 10
        // and 11, are.
        if (haut)
            for (size_t c = 0; c < ColonnesImpStructure; ++c)
                p.Gras[c] = parClasse || c < 3 || c > 8;
        if (parClasse && structure && l.EffectifRetenu < 0)
            p.Encres[3] = fisp::GrisMoyen;
        // Red goes to both possible count columns and both needs columns; the one that does not
        // apply has no text to show it.
        if (excessif(l))
            for (size_t c : {5, 8, 9, 10})
                p.Encres[c] = clRed;
        // The note passes from a discipline subtotal down the structure lines under it.
        if (parClasse && structure)
            p.NoteDiscipline = note;
        // The flag is updated after the line has read it, so a line sees its predecessor's state.
        // A discipline, two structures and a subject give note values of true, true, true, false:
        // the first line that is neither a discipline nor a noted structure ends the run.
        if (parClasse)
            note = l.GenreLigne == G::Discipline || p.NoteDiscipline;
        lignes.push_back(std::move(p));
    }
    // GenreLigne keeps its default here; Genre 2 is what tells DessinerCellule to lay the line out
    // as totals.
    TLigneImpStructure total;
    total.Genre = 2;
    total.Textes[0] = TraduireCle("WinAffStructurePrevTotalBesoins");
    total.Textes[9] = fisp::TexteDuree(m.TotalBesoins());
    total.Textes[10] = fisp::TexteDuree(m.TotalBesoinsPonderes());
    total.Fonds.fill(jeu.Couleurs[6]);
    total.Gras.fill(true);
    total.Encres.fill(clWhite);
    lignes.push_back(std::move(total));
    return lignes;
}

// Row 0 holds the level title and rows 2 and 3 the column titles, while row 1 draws nothing of its
// own.
void TFicheImpStructurePRV::DessinerTitres(TQRVCLBande& bande, uint32_t ligne, QPainter& canevas, const QRect& rect,
                                           int32_t colonne)
{
    namespace F = FormatTexteBande;
    const bool parClasse = fisp::ParClasse(FMode);
    const int32_t n = bande.RecupereNombreColonnes();
    if (ligne == 0 && colonne == 1) {
        TQRVCLReport& r = Rapport();
        QRect zone = rect;
        bande.RectColonnes(zone, 1, std::min(10, n));
        bande.RectLignes(zone, 0, 1);
        // The suffix marks continuation pages: with 40 lines a page it appears once LigneCourante
        // reaches 40. The second test keeps it off the first page even if LignesParPage is 0.
        std::string titre = TraduireCle("FicImpStructurePRVNiveau") + " " + LibelleNiveau(NiveauCourantStructure) +
                            "  " + TraduireCle(parClasse ? "FicImpStructurePRVSelonClasse" : "FicImpStructurePRVSelonMEF");
        // The lines already printed fill the pages before this one.
        if (r.LigneCourante >= r.LignesParPage && r.LigneCourante > 0)
            titre += "  (Suite)";
        bande.AppliquerPolice(canevas, clBlack, true, false);
        TQRVCLBande::EcrireTexte(canevas, zone, QString::fromStdString(titre), F::Gauche | F::CentreVertical | F::LigneSeule,
                                 true, QStringLiteral("."));
        return;
    }
    if (ligne != 2 && ligne != 3)
        return;
    const char* cle = nullptr;
    QRect zone = rect;
    // Columns 1 to 4, 10 and 11 have one title two rows high, painted from row 2. Columns 5 to 9
    // have a group title in row 2 and their own title in row 3.
    const bool deuxLignes = colonne <= 4 || colonne >= 10;
    if (deuxLignes) {
        if (ligne != 2)
            return;
        // The third entry is null because the title of column 3 depends on the mode and is filled
        // in just below; TexteTraduit must not be reached with it.
        static const char* const cles[] = {"WinAffStructurePrevTitreColMatiere", "WinAffStructurePrevTitreColDiscipline",
                                           nullptr, "WinAffStructurePrevTitreColEffectif"};
        cle = colonne <= 4 ? cles[colonne - 1]
                           : colonne == 10 ? "WinAffStructurePrevTitreColBesoins" : "WinAffStructurePrevTitreColBesPond";
        if (colonne == 3)
            cle = parClasse ? "WinAffStructurePrevTitreColMefClasse" : "WinAffStructurePrevTitreColMef";
        bande.RectLignes(zone, 2, 3);
    } else if (ligne == 2) {
        if (colonne == 5) {
            cle = "WinAffStructurePrevTitreColClasses";
            bande.RectColonnes(zone, 5, 6);
        } else if (colonne == 7) {
            cle = "WinAffStructurePrevTitreColGroupes";
            bande.RectColonnes(zone, 7, 9);
        } else {
            // Columns 6, 8 and 9 lie under a group title already painted from column 5 or 7;
            // drawing here would cover it.
            return;
        }
    } else {
        static const char* const cles[] = {"WinAffStructurePrevTitreColHeures", "WinAffStructurePrevTitreColNbClasses",
                                           "WinAffStructurePrevTitreColHDdb", "WinAffStructurePrevTitreColHRed",
                                           "WinAffStructurePrevTitreColNbGroupes"};
        cle = cles[colonne - 5];
    }
    bande.DessinerCellule(canevas, zone, TexteTraduit(cle), F::Centre | F::CentreVertical | F::LigneSeule,
                          BorduresBande::Toutes, clSilver, true, false, clBlack, true);
}

// The order of the tests matters: fixed rows have no print line, so they are handled before
// FCourante is required, and the totals line leaves before the subject column's special cases.
void TFicheImpStructurePRV::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                            QPainter& canevas, const QRect& rect, int32_t colonne)
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    if (etat.LigneFixe) {
        DessinerTitres(bande, ligne, canevas, rect, colonne);
        return;
    }
    if (!etat.LigneLue || FCourante == nullptr)
        return;
    const TLigneImpStructure& l = *FCourante;
    // Columns are numbered from 1 and the arrays from 0, so column 4 reads index 3.
    const size_t c = size_t(colonne - 1);
    const uint16_t gauche = F::Gauche | F::CentreVertical | F::LigneSeule;
    const uint16_t droite = F::Droite | F::CentreVertical | F::LigneSeule;
    if (l.Genre == 2) {
        // The total's label covers columns 1 to 9, so columns 2 to 9 draw nothing.
        if (colonne == 1) {
            QRect zone = rect;
            bande.RectColonnes(zone, 1, 9);
            bande.DessinerCellule(canevas, zone, QString::fromStdString(l.Textes[0]), gauche, B::Toutes, l.Fonds[0],
                                  true, false, clWhite, true);
        } else if (colonne >= 10) {
            bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Textes[c]), droite, B::Toutes, l.Fonds[c],
                                  true, false, clWhite, true);
        }
        return;
    }
    namespace G = GenreLigneStructurePrev;
    const bool parClasse = fisp::ParClasse(FMode);
    if (colonne == 1) {
        const uint8_t bas = etat.DerniereLignePage ? B::Bas : 0;
        // The subject takes 80% of the cell and the modality the rest. In a cell 200 wide the text
        // covers offsets 0 to 159 and the modality 160 to 199; the -1 is there because a QRect's
        // right edge is inclusive. Background and frame belong to the whole cell.
        if (l.GenreLigne == G::Matiere) {
            QRect texte = rect, modalite = rect;
            texte.setRight(rect.left() + rect.width() * 8 / 10 - 1);
            modalite.setLeft(texte.right() + 1);
            bande.PeindreFond(canevas, rect, l.Fonds[0], true);
            bande.AppliquerPolice(canevas, l.Encres[0], l.Gras[0], false);
            TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(l.Matiere), gauche, true, QStringLiteral("."));
            TQRVCLBande::EcrireTexte(canevas, modalite, QString::fromStdString(l.Modalite), droite, true,
                                     QStringLiteral("."));
            TQRVCLBande::TracerBordures(canevas, rect, B::Toutes, clBlack);
            return;
        }
        QRect texte = rect;
        // Inside a subgroup a strip of a tenth of the width runs down the left, and the text
        // starts just after it.
        if (l.SousGroupe) {
            QRect bande10 = rect;
            bande10.setRight(rect.left() + rect.width() / 10 - 1);
            texte.setLeft(bande10.right() + 1);
            // The strip gets no bottom border here unless the page ends, so that it joins the
            // strip of the lines below.
            if (l.GenreLigne == G::SousMatiere) {
                bande.PeindreFond(canevas, rect, l.Fonds[0], true);
                TQRVCLBande::TracerBordures(canevas, bande10, B::Haut | B::Gauche | bas, clBlack);
                bande.DessinerCellule(canevas, texte, QString::fromStdString(l.Matiere), gauche,
                                      B::Haut | B::Droite | B::Bas, l.Fonds[0], l.Gras[0], false, l.Encres[0], true);
                return;
            }
            const TJeuxCouleurs& jeu = TQxSkinListe::JeuCouleursListeParDefaut();
            bande.PeindreFond(canevas, rect, clWhite, true);
            bande.PeindreFond(canevas, bande10, parClasse ? jeu.Couleurs[4] : jeu.Couleurs[2], true);
            // Inner lines draw just the strip's sides, which makes it continuous; its top is
            // closed on a page's first data line and its bottom on the last.
            const uint8_t bordsBande = etat.PremiereLigneDonnees ? B::Haut | B::Droite | B::Gauche : B::Gauche | B::Droite;
            TQRVCLBande::TracerBordures(canevas, bande10, uint8_t(bordsBande | bas), clBlack);
        } else {
            bande.PeindreFond(canevas, rect, clWhite, true);
        }
        // When a page opens in the middle of a subject, its name is recalled in silver. On the
        // other lines the column stays empty, as the name stands above.
        if (etat.PremiereLigneDonnees) {
            bande.AppliquerPolice(canevas, clSilver, false, true);
            TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(l.Matiere), gauche, true, QStringLiteral("."));
        }
        TQRVCLBande::TracerBordures(canevas, rect, uint8_t(B::Gauche | B::Droite | bas), clBlack);
        return;
    }
    const uint16_t format = colonne <= 3 ? gauche : droite;
    // In black and white, the discipline cells under a subtotal lose their horizontal borders and
    // so read as one block with it.
    uint8_t bordures = B::Toutes;
    if (colonne == 2 && l.NoteDiscipline && NoirEtBlanc())
        bordures = B::Gauche | B::Droite;
    // When column 3 must also show the MEF head count, this call paints the background and frame
    // with an empty text; the two texts are then written over it, in two thirds and one third of
    // the width.
    bande.DessinerCellule(canevas, rect, QString::fromStdString(colonne == 3 && !l.EffectifMef.empty() ? std::string()
                                                                                                         : l.Textes[c]),
                          format, bordures, l.Fonds[c], l.Gras[c], false, l.Encres[c], true);
    if (colonne == 3 && !l.EffectifMef.empty()) {
        QRect texte = rect, effectif = rect;
        texte.setRight(rect.left() + rect.width() * 2 / 3 - 1);
        effectif.setLeft(texte.right() + 1);
        bande.AppliquerPolice(canevas, l.Encres[c], l.Gras[c], false);
        TQRVCLBande::EcrireTexte(canevas, texte, QString::fromStdString(l.Textes[c]), gauche, true, QStringLiteral("."));
        TQRVCLBande::EcrireTexte(canevas, effectif, QString::fromStdString(l.EffectifMef), droite, true,
                                 QStringLiteral("."));
    }
    // The mark shares the cell with the head count: it sits at the left while the number is
    // aligned right, and it is written last so the background does not cover it.
    if (colonne == 4 && !l.Marque.empty()) {
        bande.AppliquerPolice(canevas, l.Encres[c], true, false);
        TQRVCLBande::EcrireTexte(canevas, rect, QString::fromStdString(l.Marque), gauche, false, QString());
    }
}

void InscrireFicheImpStructurePRV()
{
    // The definition passed in is not used: the form takes its mode and level from the structure
    // display's current state when it is created.
    InscrireFabriqueImpression("TFicheImpStructurePRV", [](const TDefFormImpression&) {
        return std::make_unique<TFicheImpStructurePRV>();
    });
}
