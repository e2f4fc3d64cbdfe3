/*
 * Prints the participants list as a table of five columns. PreparerLignes turns the whole list
 * into ready texts, LireLigne then records a row number counted from 1, and DessinerCellule picks
 * the text for each column of that row. Drawing works from the prepared copy and does not go back
 * to the list. The settings and column helpers know nothing of participants, and the print of
 * uncovered courses uses them too.
 */
#include "councils/ui/FicheImpConseilAutreParticipant.h"

#include "councils/ui/WinAffParticipantConseil.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Civilites.h"
#include "model/records/Classes.h"
#include "printing/lists/VclQrReport.h"
#include "printing/ui/CommandesImpression.h"

#include <QtGui/QPainter>

#include <array>
#include <utility>

namespace fiche_imp_conseil_autre_participant {

// The order must match the array of texts in DessinerCellule, which is indexed by the same column
// number. The weights are relative and add up to 1800 here.
constexpr std::array<TColonneImpConseil, 5> Colonnes{{{"FicPrAppCiviliteRessConvoquee", 200},
                                                      {"FicPrAppRessConvoquee", 500},
                                                      {"FicPrAppAttributRessConvoquee", 350},
                                                      {"FicPrAppFonctionRessConvoquee", 350},
                                                      {"FicPrAppClasseRessConvoquee", 400}}};

} // namespace fiche_imp_conseil_autre_participant
namespace ficap = fiche_imp_conseil_autre_participant;

TParametresFicheImpListe ParametresImpListeConseil(std::string cleTitreFenetre, std::string cleTitrePage)
{
    TParametresFicheImpListe p;
    p.CleTitreFenetre = std::move(cleTitreFenetre);
    p.CleTitrePage = std::move(cleTitrePage);
    p.AvecOptions = false;
    p.AvecRessources = false;
    p.AvecPeriode = false;
    p.Largeur = 553;
    p.Hauteur = 355;
    return p;
}

// Each column gets its weight's share of the width: with weights totalling 1800, a width of 2700
// gives the column of weight 500 a size of 750. Existing columns are removed first, so calling it
// again does not add a second set.
void AjouterColonnesImpConseil(TQRVCLBande& bande, double largeur, std::span<const TColonneImpConseil> colonnes,
                               const TDessinCelluleImpConseil& dessiner)
{
    bande.ViderColonnes();
    double total = 0;
    for (const TColonneImpConseil& c : colonnes)
        total += c.Poids;
    // The closure runs long after this loop, so it holds its own copy of the drawing function and
    // of the index. An empty list never enters the loop, so the zero total is never divided by.
    for (size_t c = 0; c < colonnes.size(); ++c)
        bande.AjouterColonne(0, 255, largeur * colonnes[c].Poids / total,
                             [dessiner, c](TQRVCLBande& b, uint32_t ligne, TEtatLigne& etat, QPainter& canevas,
                                           QRect& rect) { dessiner(b, ligne, etat, canevas, rect, c); });
}

std::vector<TLigneImpParticipantConseil> LignesImpParticipantsConseil()
{
    std::vector<TLigneImpParticipantConseil> lignes;
    // This list counts from 1 and includes its last number, unlike the session report's, which
    // counts from 0.
    for (uint32_t i = 1; i <= NombreLignesParticipants(); ++i) {
        const TArticleParticipant& a = *LigneParticipant(i);
        // A civility or class of 0 means none and prints as an empty cell, without a lookup.
        lignes.push_back({a.Civilite != 0 ? LibelleCivilite(a.Civilite) : std::string(), a.Nom,
                          TexteGenreParticipant(a.Genre), a.Fonction, a.Classe != 0 ? NomClasse(a.Classe) : std::string()});
    }
    return lignes;
}

TFicheImpConseilAutreParticipant::TFicheImpConseilAutreParticipant(QWidget* owner)
    : TFicheImpListe(
          ParametresImpListeConseil("FicImpConseilAutreParticipantTitreFenetre", "FicImpConseilAutreParticipantListe"),
          owner)
{
    // An empty list is noticed when the form is built, and Texte then holds the message saying
    // there is nothing to print.
    if (NombreLignesParticipants() == 0)
        Texte = TraduireCle("WinImpressionAucuneDonneeAImprimer");
}

TFicheImpConseilAutreParticipant::~TFicheImpConseilAutreParticipant() = default;

uint32_t TFicheImpConseilAutreParticipant::PreparerLignes()
{
    // Zero stands for no row read yet, and DessinerCellule draws no data cell until LireLigne sets
    // a number.
    FLigneCourante = 0;
    FLignes = LignesImpParticipantsConseil();
    return uint32_t(FLignes.size());
}

void TFicheImpConseilAutreParticipant::DefinirColonnes(TQRVCLBande& bande)
{
    // Tenths of a millimetre.
    AjouterColonnesImpConseil(bande, Rapport().LargeurImprimable * 10, ficap::Colonnes,
                              [this](TQRVCLBande& b, uint32_t ligne, const TEtatLigne& etat, QPainter& canevas,
                                     const QRect& rect, size_t c) { DessinerCellule(b, ligne, etat, canevas, rect, c); });
}

void TFicheImpConseilAutreParticipant::DessinerCellule(TQRVCLBande& bande, uint32_t ligne, const TEtatLigne& etat,
                                                       QPainter& canevas, const QRect& rect, size_t colonne) const
{
    namespace F = FormatTexteBande;
    // Fixed rows hold headings, not data, so they return before the row number is used. Only the
    // first one gets the column titles.
    if (etat.LigneFixe) {
        if (ligne == 0)
            bande.DessinerCellule(canevas, rect, QString::fromStdString(TraduireCle(ficap::Colonnes[colonne].Titre)),
                                  F::Centre, BorduresBande::Toutes, clSilver, true, false, clBlack, true);
        return;
    }
    // Row numbers start at 1, so both 0 and anything past the end are refused. This also covers
    // drawing after LibererLignes has emptied the rows.
    if (!etat.LigneLue || FLigneCourante < 1 || FLigneCourante > FLignes.size())
        return;
    const TLigneImpParticipantConseil& l = FLignes[FLigneCourante - 1];
    const std::array<const std::string*, 5> textes{&l.Civilite, &l.Nom, &l.Genre, &l.Fonction, &l.Classe};
    bande.DessinerCellule(canevas, rect, QString::fromStdString(*textes[colonne]), F::Gauche | F::CentreVertical,
                          BorduresBande::Toutes, clWhite, false, false, clBlack, true);
}

void InscrireFicheImpConseilAutreParticipant()
{
    InscrireFabriqueImpression("TFicheImpConseilAutreParticipant",
                               [](const TDefFormImpression&) { return std::make_unique<TFicheImpConseilAutreParticipant>(); });
}
