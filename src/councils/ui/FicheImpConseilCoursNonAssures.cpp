/*
 * Prints the session report of courses left without cover as a six-column table with a heading
 * line for the session. PreparerImpression reserves three fixed rows, PreparerLignes builds the
 * heading and copies the report into texts, and DessinerCellule draws from those copies using the
 * row number last set by LireLigne. Rows without a course are class totals and get a coloured
 * background. Column widths and window settings come from the helpers shared with the participants
 * print.
 */
#include "councils/ui/FicheImpConseilCoursNonAssures.h"

#include "controls/base/ApplicationTarvesk.h"
#include "controls/lists/QxSkinListe.h"
#include "councils/BilanSession.h"
#include "councils/WinPeriodeSessionConseil.h"
#include "councils/WinSessionConseil.h"
#include "councils/ui/FicheImpConseilAutreParticipant.h"
#include "framework/base/DateUtils.h"
#include "framework/base/Dictionnaire.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

#include <array>

namespace fiche_imp_conseil_cours_non_assures {

// Column numbers are used directly in DessinerCellule, where 0, 1 and 3 have their own formatting,
// so moving an entry means changing that method too. The weights total 1900, which gives the fifth
// column 440 / 1900 of the width.
constexpr std::array<TColonneImpConseil, 6> Colonnes{{{"FicAffBilanSessionClasse", 320},
                                                      {"FicAffBilanSessionJour", 310},
                                                      {"FicAffBilanSessionDuree", 200},
                                                      {"FicAffBilanSessionNonAssure", 310},
                                                      {"FicAffBilanSessionProfesseur", 440},
                                                      {"FicAffBilanSessionMatiere", 320}}};

// The heading rows' light colour: the third of the program's first skin (the list's default set while none).
TColor CouleurTotalDeClasse()
{
    // The hook fills this set in place; when it is not set, the default colours remain.
    TJeuxCouleurs jeu = TQxSkinListe::JeuCouleursListeParDefaut();
    if (const auto& skin = CrochetsDeLApplicationTarvesk().JeuxCouleursDuSkin)
        skin(0, jeu);
    return TColor(jeu.Couleurs[2]);
}

} // namespace fiche_imp_conseil_cours_non_assures
namespace ficna = fiche_imp_conseil_cours_non_assures;

std::vector<TLigneImpBilanSession> LignesImpBilanSession()
{
    std::vector<TLigneImpBilanSession> lignes;
    // Counts from 0, so the last row is one less than the number of rows.
    for (uint32_t i = 0; i < NombreLignesBilanSession(); ++i) {
        const TLigneBilanSession& l = *LigneBilanSession(i);
        const std::string jour = DateLigneBilanSession(l, true);
        // The hour is added to the day only for a real course that has a place; a total (course 0)
        // or a negative place shows the day alone. The kind is also checked only on real courses,
        // so a row is never both a total and a part.
        lignes.push_back({ClasseLigneBilanSession(l),
                          l.Cours != 0 && l.Place >= 0 ? jour + "  " + HeureLigneBilanSession(l) : jour,
                          DureeLigneBilanSession(l), DureeNonAssureeLigneBilanSession(l),
                          ProfesseursLigneBilanSession(l), MatiereLigneBilanSession(l), l.Cours == 0,
                          l.Cours != 0 && l.Genre == 3});
    }
    return lignes;
}

// Joins the label, the session's name, its two dates and, in brackets, its period, with double
// spaces between the parts.
std::string TitreImpBilanSession(uint32_t session)
{
    const TSessionConseil s = ValeursSessionConseil(session);
    return TraduireCle("FicImpConseilCoursNonAssuressession") + "  " + LibelleSessionConseil(session) + "  " +
           TraduireCle("FicImpConseilCoursNonAssuresdu") + "  " + FormatDateTime("dd/mm/yy", s.DateDebut) + "  " +
           TraduireCle("FicImpConseilCoursNonAssuresau") + "  " + FormatDateTime("dd/mm/yy", s.DateFin) + " (" +
           LibellePeriodeSessionConseil(s.PeriodeSessionConseil) + ")";
}

TFicheImpConseilCoursNonAssures::TFicheImpConseilCoursNonAssures(QWidget* owner)
    : TFicheImpListe(
          ParametresImpListeConseil("FicImpConseilCoursNonAssuresTitreFenetre", "FicImpConseilCoursNonAssuresTitre"),
          owner)
{
    // With no current session the form holds the report's own message in Texte.
    if (SessionBilanCourante() == 0)
        Texte = TraduireCle("FicAffBilanSessionMessage");
}

TFicheImpConseilCoursNonAssures::~TFicheImpConseilCoursNonAssures() = default;

void TFicheImpConseilCoursNonAssures::PreparerImpression()
{
    // The session line, the line under it and the column titles.
    Rapport().LignesFixes = 3;
}

uint32_t TFicheImpConseilCoursNonAssures::PreparerLignes()
{
    FLigneCourante = 0;
    // Built once here, so each drawing of the heading reuses the same text.
    FTitre = TitreImpBilanSession(SessionBilanCourante());
    FLignes = LignesImpBilanSession();
    return uint32_t(FLignes.size());
}

void TFicheImpConseilCoursNonAssures::DefinirColonnes(TQRVCLBande& bande)
{
    // Tenths of a millimetre.
    AjouterColonnesImpConseil(bande, Rapport().LargeurImprimable * 10, ficna::Colonnes,
                              [this](TQRVCLBande& b, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                                     const QRect& rect, size_t c) { DessinerCellule(b, ligne, etat, canevas, rect, c); });
}

// Fixed rows are handled first: rows 0 and 1 carry the session heading and row 2 the column
// titles. Data rows then need a row that was read and a number between 1 and the count of prepared
// rows.
void TFicheImpConseilCoursNonAssures::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                                      QPainter& canevas, const QRect& rect, size_t colonne) const
{
    namespace F = FormatTexteBande;
    namespace B = BorduresBande;
    if (etat.LigneFixe) {
        // Drawn once, from the first column, over a rectangle that spans several cells. The other
        // cells of rows 0 and 1 draw nothing, which keeps them from painting over it.
        if (ligne == 0 && colonne == 0)
            bande.DessinerCellule(canevas, bande.RectCellules(rect, 1, 6, 0, 2), QString::fromStdString(FTitre),
                                  F::Gauche | F::CentreVertical, 0, clWhite, true, false, clBlack, true);
        else if (ligne == 2)
            bande.DessinerCellule(canevas, rect, QString::fromStdString(TraduireCle(ficna::Colonnes[colonne].Titre)),
                                  F::Centre, B::Toutes, clSilver, true, false, clBlack, true);
        return;
    }
    if (!etat.LigneLue || FLigneCourante < 1 || FLigneCourante > FLignes.size())
        return;
    const TLigneImpBilanSession& l = FLignes[FLigneCourante - 1];
    // Totals stand out by colour in each column, as all the branches below use this background.
    const TColor fond = l.TotalDeClasse ? ficna::CouleurTotalDeClasse() : clWhite;
    switch (colonne) {
    case 0:
        // The class cell is drawn in separate steps because its font depends on the row: a total
        // sets the first style flag, a part sets the first and the last. The background has to
        // come first, or it would cover the text, and the borders come last.
        bande.PeindreFond(canevas, rect, fond, true);
        bande.AppliquerPolice(canevas, clBlack, l.TotalDeClasse || l.DePartie, false, l.DePartie);
        TQRVCLBande::EcrireTexte(canevas, rect, QString::fromStdString(l.Classe).left(255), F::Gauche, true,
                                 QStringLiteral("."));
        TQRVCLBande::TracerBordures(canevas, rect, B::Toutes, clBlack);
        return;
    case 1:
        bande.DessinerCellule(canevas, rect, QString::fromStdString(l.Jour), F::Centre | F::CentreVertical, B::Toutes,
                              fond, false, false, clBlack, true);
        return;
    default: {
        // Only columns 2 to 5 get here, but all six texts are listed so that the column number can
        // serve as the index.
        const std::array<const std::string*, 6> textes{&l.Classe, &l.Jour, &l.Duree, &l.NonAssure, &l.Professeurs,
                                                       &l.Matiere};
        // Column 3 alone is left without vertical centring.
        bande.DessinerCellule(canevas, rect, QString::fromStdString(*textes[colonne]),
                              colonne == 3 ? F::Gauche : F::Gauche | F::CentreVertical, B::Toutes, fond, false, false,
                              clBlack, true);
    }
    }
}

void InscrireFicheImpConseilCoursNonAssures()
{
    InscrireFabriqueImpression("TFicheImpConseilCoursNonAssures",
                               [](const TDefFormImpression&) { return std::make_unique<TFicheImpConseilCoursNonAssures>(); });
}
