/*
 * Runs ready-made pop-up choosers and turns the chosen row back into a value. A chooser method
 * creates its window as a local and hands it to the private Executer, which attaches the caller's
 * control, runs Choisir and takes the control out again. ChoisirValeur works in rows, subtracting
 * the first value on the way in and adding it on the way out. TSaisie builds on these with the
 * application's skin, durations and week alternations.
 */
#include "controls/lists/QxSelecStd.h"

#include "controls/lists/QxSkinListe.h"
#include "framework/time/OutilDuree.h"

#include <QtGui/QFontMetrics>

#include <algorithm>

// ---- TQxSelecPredefini

TQxSelecPredefini::TQxSelecPredefini(QWidget* owner, const QRect& ancrage, TQxbsSkinData* skin,
                                     const QString& caption, const std::string& texteFixe, int32_t premiereValeur,
                                     TRoutineTexteValeur routine)
    : TQxSelec(owner, ancrage, skin, caption), FTexteFixe(texteFixe), FPremiereValeur(premiereValeur),
      FRoutine(std::move(routine))
{
    // Row 0 then holds the fixed text, so the search starts at row 1 and stays among the values,
    // taken as sorted.
    if (!FTexteFixe.empty())
        FixerRecherche(true, 1, 0);
}

void TQxSelecPredefini::TexteCellule(int32_t, int32_t ligne, bool, TCelluleSelec& cellule)
{
    // Cleared first, so a row with neither fixed text nor routine stays empty. With a fixed text
    // ChoisirValeur passes the first value less one: for values from 5, row 1 asks the routine for
    // 1 + 4 = 5.
    cellule.Texte.clear();
    if (ligne == 0 && !FTexteFixe.empty())
        cellule.Texte = FTexteFixe;
    else if (FRoutine)
        FRoutine(ligne + FPremiereValeur, cellule.Texte);
}

// ---- TQxSelecEnum

TQxSelecEnum::TQxSelecEnum(QWidget* owner, const QRect& ancrage, TQxbsSkinData* skin, const QString& caption,
                           std::vector<std::string> textes)
    : TQxSelec(owner, ancrage, skin, caption), FTextes(std::move(textes))
{
    // The texts keep the caller's order, hence a search that does not count on sorted rows.
    FixerRecherche(false, 0, 0);
    AjusterLargeurs(LargeurTextes() + 10, false);
}

void TQxSelecEnum::TexteCellule(int32_t, int32_t ligne, bool, TCelluleSelec& cellule)
{
    cellule.Texte = ligne >= 0 && ligne < static_cast<int32_t>(FTextes.size()) ? FTextes[static_cast<size_t>(ligne)]
                                                                              : std::string();
}

int32_t TQxSelecEnum::LargeurTextes() const
{
    int32_t largeur = 0;
    for (const std::string& t : FTextes)
        largeur = std::max(largeur, MesurerTexte(QString::fromStdString(t)).width());
    return largeur;
}

// ---- TSaisieStd

std::function<void(TQxSelec&)> TSaisieStd::SurFenetreCreee;

int32_t TSaisieStd::Executer(TQxSelec& fenetre, int32_t nombreLignes, int32_t initiale, TOptionsSelec options,
                             int32_t defaut, QWidget* controle, bool ajuster) const
{
    if (controle != nullptr)
        fenetre.AttacherControle(controle, ajuster);
    if (SurFenetreCreee)
        SurFenetreCreee(fenetre);
    const int32_t resultat = fenetre.Choisir(nombreLignes, initiale, options, defaut);
    // The caller's control is the caller's: it leaves the window before the window goes.
    if (controle != nullptr && controle->parentWidget() != nullptr && controle->window() == &fenetre) {
        // A Qt parent deletes its children, and the window is a local of the calling method.
        // Detached, the control is a hidden top-level widget that the caller must place again or
        // free.
        controle->hide();
        controle->setParent(nullptr);
    }
    return resultat;
}

int32_t TSaisieStd::ChoisirValeur(const QString& caption, int32_t premiere, int32_t derniere, int32_t initiale,
                                  int32_t defaut, const QRect& ancrage, TRoutineTexteValeur routine,
                                  const std::string& texteFixe, QWidget* controle, bool ajuster) const
{
    // The fixed text stands for the value before the first one. For 1 to 10 with a text, premiere
    // becomes 0 and the window has 11 rows: row 0 returns 0, row 4 returns 4. defaut is shifted
    // like a row and shifted back by the return, so it comes out unchanged even outside the range.
    if (!texteFixe.empty())
        --premiere;
    TQxSelecPredefini fenetre(nullptr, ancrage, DonneesSkin(), caption, texteFixe, premiere, std::move(routine));
    const int32_t ligne = Executer(fenetre, derniere - premiere + 1, initiale - premiere, osCentrer,
                                   defaut - premiere, controle, ajuster);
    return premiere + ligne;
}

int32_t TSaisieStd::ChoisirNombre(const QString& caption, int32_t premiere, int32_t derniere, int32_t initiale,
                                  int32_t defaut, const QRect& ancrage, const std::string& texteFixe,
                                  QWidget* controle, bool ajuster) const
{
    return ChoisirValeur(
        caption, premiere, derniere, initiale, defaut, ancrage,
        [](int32_t valeur, std::string& texte) { texte = std::to_string(valeur); }, texteFixe, controle, ajuster);
}

int32_t TSaisieStd::ChoisirDansListe(const QString& caption, const std::vector<std::string>& textes, int32_t initial,
                                     int32_t defaut, const QRect& ancrage, QWidget* controle, bool ajuster) const
{
    TQxSelecEnum fenetre(nullptr, ancrage, DonneesSkin(), caption, textes);
    return Executer(fenetre, static_cast<int32_t>(textes.size()), initial, 0, defaut, controle, ajuster);
}

int32_t TSaisieStd::ChoisirAvecTexte(const QString& caption, int32_t nombreLignes, int32_t initiale, int32_t defaut,
                                     const QRect& ancrage, TQxSelecAvecHandlers::TSurTexteCellule surTexte,
                                     QWidget* controle, bool ajuster) const
{
    TQxSelecAvecHandlers fenetre(nullptr, ancrage, DonneesSkin(), caption, std::move(surTexte));
    return Executer(fenetre, nombreLignes, initiale, osCentrer, defaut, controle, ajuster);
}

// ---- TSaisie

CrochetsSaisie& CrochetsDeLaSaisie()
{
    // Built at the first call and shared by later ones, so the hook can be set whatever the order
    // of static initialisation.
    static CrochetsSaisie crochets;
    return crochets;
}

TQxbsSkinData* TSaisie::DonneesSkin() const
{
    const auto& donnees = CrochetsDeLaSaisie().DonneesSkin;
    return donnees ? donnees() : nullptr;
}

int32_t TSaisie::ChoisirDuree(const QString& caption, int32_t premiere, bool ajuster, QWidget* decorateur,
                              const std::string& texteAucun, const QRect& ancrage, int32_t annulation,
                              int32_t initiale, int32_t derniere)
{
    // The temporary lives until the whole call ends, so through the run. The order of the
    // arguments changes here: annulation goes in as defaut, after initiale.
    return TSaisie().ChoisirValeur(
        caption, premiere, derniere, initiale, annulation, ancrage,
        [](int32_t valeur, std::string& texte) { texte = TOutilDuree::NombreDePasEnChaine(valeur); }, texteAucun,
        decorateur, ajuster);
}

int32_t TSaisie::ChoisirDureeDepuis(const QString& caption, TypeDuree pas, int32_t premiere, const QRect& ancrage,
                                    int32_t annulation, int32_t initiale, int32_t derniere)
{
    return TSaisie().ChoisirValeur(
        caption, premiere, derniere, initiale, annulation, ancrage,
        [pas](int32_t valeur, std::string& texte) { texte = TOutilDuree::NombreDePasDeEnChaine(pas, valeur); });
}

void TSaisie::ChoisirAlternance(const QString& caption, const QRect& ancrage, uint8_t& genreSemaine, uint8_t& drapeaux)
{
    // Finds the row of the current week: kind 2 is row 0; otherwise flag 1 missing gives row 3,
    // both flags row 1, flag 1 alone row 2. Kind 3 with flags 2 thus opens on "Q2".
    const int32_t initiale = genreSemaine == 2 ? 0 : (drapeaux & 1) == 0 ? 3 : (drapeaux & 2) != 0 ? 1 : 2;
    const std::vector<std::string> textes = {"H", "Q", "Q1", "Q2"};
    const int32_t choix = TSaisie().ChoisirAvecTexte(
        caption, 4, initiale, -1, ancrage, [textes](TQxSelec*, int32_t, int32_t ligne, bool, TCelluleSelec& cellule) {
            if (ligne < 0 || ligne >= 4)
                return;
            cellule.Texte = textes[size_t(ligne)];
            // The half-alternations stand apart.
            cellule.Police.setUnderline(ligne >= 2);
        });
    // Read by row, these undo the mapping to initiale: row 3 gives kind 3 and flags 2, which lead
    // back to row 3. The default -1 fails the range test, leaving both references untouched.
    static constexpr uint8_t Genres[] = {2, 3, 3, 3}, Drapeaux[] = {3, 3, 1, 2};
    if (choix < 0 || choix >= 4)
        return;
    genreSemaine = Genres[choix];
    drapeaux = Drapeaux[choix];
}
