/*
 * A grid lets the user tie a set of classes to MEF records, with a head count per class when they
 * are forecast classes. TMefsClassesPrev loads the rows, the dialog draws them and changes them in
 * memory only, and AppliquerChoixMefs writes the differences to the relations once the window is
 * validated. One flag, true for the classes of the year and false for forecast classes, chooses
 * the relation table and whether head count columns exist. Rows and classes are numbered from 1 in
 * the dialog's own methods and from 0 in the model.
 */
#include "forecast/ui/FicSelectionMefClassePrev.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/base/ApplicationTarvesk.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSelecStd.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/edits/Saisies.h"
#include "controls/lists/VclListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/DessinCellule.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "forecast/tables/WinClassePrev.h"
#include "forecast/tables/WinMEF.h"
#include "forecast/services/WinRelationClasseMEF.h"
#include "forecast/tables/WinRelationClassePrevMEF.h"
#include "forecast/ui/ControlesPrevision.h"
#include "framework/base/Crochets.h"
#include "framework/base/Dictionnaire.h"
#include "lists/ui/WinAffClasse.h"
#include "model/records/Classes.h"

#include <QtCore/QString>
#include <QtGui/QPainter>

#include <algorithm>

namespace selection_mef_classe_prev {

// Besides answering, the search makes the relation it found the current one. AppliquerChoixMefs
// counts on that to delete it, so no other search may come between the two.
bool Lie(bool annee, uint32_t classe, uint32_t mef)
{
    return annee ? ChercherRelationClasseMEF(classe, mef) : ChercherRelationClassePrevMEF(classe, mef);
}

std::string NomDeClasse(bool annee, uint32_t classe) { return annee ? NomClasse(classe) : NomClassePrev(classe); }

// Both texts are lowered before the locale's comparison, so 3A and 3a are equal; the result is
// negative, zero or positive.
int CompareCles(const std::string& a, const std::string& b)
{
    return QString::fromStdString(a).toLower().localeAwareCompare(QString::fromStdString(b).toLower());
}

// Columns of the dialog: the MEF, its planned head count, then one per given class.
constexpr int32_t ColonnesFixes = 2;

} // namespace selection_mef_classe_prev
namespace smcp = selection_mef_classe_prev;

// A row that began as partly followed goes round Certains, Tous, Aucun and back to Certains, so
// the user can return to the starting point. Any other row only swaps Tous and Aucun. Modifiee
// stays set after a full round, which does no harm: AppliquerChoixMefs skips Certains and writes
// only differences.
void TLigneMefClassesPrev::Basculer()
{
    using namespace EtatMefClassesPrev;
    if (EtatInitial == Certains)
        Etat = Etat == Certains ? Tous : Etat == Tous ? Aucun : Certains;
    else
        Etat = Etat == Tous ? Aucun : Tous;
    Modifiee = true;
}

TMefsClassesPrev::TMefsClassesPrev(std::vector<uint32_t> classes, bool restreindre, bool classesAnnee)
    : FClassesDonnees(std::move(classes)), FRestreindre(restreindre), FClassesAnnee(classesAnnee)
{
    Remplir();
}

// Rebuilds the rows from the relations and drops unsaved changes, since both lists are emptied
// first. FClassesLiees ends in name order and holds the classes tied to at least one listed row.
void TMefsClassesPrev::Remplir()
{
    FLignes.clear();
    FClassesLiees.clear();
    // Every class that may be tied, in name order, the nameless one left out.
    std::vector<std::pair<std::string, uint32_t>> classes;
    // For the year only the given classes are examined; for forecast classes all the named ones
    // are, so that the totals can include classes outside the given set.
    if (FClassesAnnee) {
        for (uint32_t c : FClassesDonnees)
            classes.emplace_back(NomClasse(c), c);
    } else {
        PourChaqueClassePrev(1, [&] {
            if (!ClassePrevCouranteSansNom())
                classes.emplace_back(NomClassePrevCourante(), ClassePrevCourante());
            return false;
        });
    }
    std::sort(classes.begin(), classes.end(),
              [](const auto& a, const auto& b) { return smcp::CompareCles(a.first, b.first) < 0; });
    std::vector<bool> liee(classes.size(), false);
    std::vector<uint32_t> mefs;
    PourChaqueMEF(1, [&] {
        if (MEFCourant() != MEFSansNom())
            mefs.push_back(MEFCourant());
        return false;
    });
    for (uint32_t mef : mefs) {
        TLigneMefClassesPrev l;
        l.Mef = mef;
        l.Cle = CodeMEF(mef) + " " + LibelleLongMEF(mef);
        bool duDonne = false;
        for (size_t i = 0; i < classes.size(); ++i) {
            const uint32_t c = classes[i].second;
            if (!smcp::Lie(FClassesAnnee, c, mef))
                continue;
            // Having an entry in Effectifs is what marks a class as tied, even when its count is
            // 0. No head count is read for a class of the year, hence the fixed 0.
            l.Effectifs[c] = FClassesAnnee ? 0 : static_cast<int32_t>(EffectifRelationClassePrevMEF(c, mef));
            liee[i] = true;
            duDonne = duDonne || std::find(FClassesDonnees.begin(), FClassesDonnees.end(), c) != FClassesDonnees.end();
        }
        if (FRestreindre && !duDonne)
            continue;
        // With three given classes, two tied ones give Certains, three give Tous and none gives
        // Aucun.
        size_t suivent = 0;
        for (uint32_t c : FClassesDonnees)
            suivent += l.Effectifs.count(c);
        using namespace EtatMefClassesPrev;
        l.Etat = l.EtatInitial = FClassesDonnees.empty() || suivent == 0 ? Aucun
                                 : suivent == FClassesDonnees.size() ? Tous
                                                                     : Certains;
        FLignes.push_back(std::move(l));
    }
    // Code then long label; the record number parts two MEF that share both.
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const auto& a, const auto& b) {
        const int c = smcp::CompareCles(a.Cle, b.Cle);
        return c != 0 ? c < 0 : a.Mef < b.Mef;
    });
    // Restricted, only the classes of a listed MEF count.
    std::fill(liee.begin(), liee.end(), false);
    for (size_t i = 0; i < classes.size(); ++i)
        for (const auto& l : FLignes)
            if (l.Effectifs.count(classes[i].second) != 0)
                liee[i] = true;
    for (size_t i = 0; i < classes.size(); ++i)
        if (liee[i])
            FClassesLiees.push_back(classes[i].second);
}

// Sums the counts of the tied classes of a row; -1 means that the row does not exist or that no
// class is tied, which TexteTotal shows as an empty text, unlike a true total of 0. Negative
// counts add nothing, so 24, -1 and 10 make 34.
int32_t TMefsClassesPrev::EffectifTotal(size_t ligne) const
{
    if (ligne >= FLignes.size())
        return -1;
    const auto& l = FLignes[ligne];
    int32_t total = 0;
    bool une = false;
    for (uint32_t c : FClassesLiees)
        if (auto it = l.Effectifs.find(c); it != l.Effectifs.end()) {
            total += std::max(0, it->second);
            une = true;
        }
    return une ? total : -1;
}

std::string TMefsClassesPrev::TexteEffectif(size_t ligne, uint32_t classe) const
{
    if (ligne >= FLignes.size())
        return {};
    const auto& effectifs = FLignes[ligne].Effectifs;
    const auto it = effectifs.find(classe);
    return it == effectifs.end() ? std::string() : std::to_string(it->second);
}

// Counts of 24 and 28 in a MEF whose own head count is 60 give 52, the dictionary's word, then 60.
std::string TMefsClassesPrev::TexteTotal(size_t ligne) const
{
    const int32_t total = EffectifTotal(ligne);
    if (total < 0)
        return {};
    return std::to_string(total) + " " + TraduireCle("FicAffRepartitionClassePrevSur") + " " +
           std::to_string(ValeurEffectifMEF(FLignes[ligne].Mef));
}

void TMefsClassesPrev::FixerEffectif(size_t ligne, uint32_t classe, int32_t effectif)
{
    if (ligne >= FLignes.size())
        return;
    // The index operator creates the entry when the class had none, so a count typed for a class
    // not yet tied is kept until the choice is applied. Neither the class nor the sign is checked
    // here; SaisirEffectif does that before calling.
    FLignes[ligne].Effectifs[classe] = effectif;
    FLignes[ligne].Modifiee = true;
}

// Returns true when at least one write reports a change. The calls stand on the right of |=, which
// always evaluates them, so an earlier change never prevents a later write. Example: of two given
// classes, A is tied with 20 and B is not; once the row goes from Certains to Tous, A is left
// alone and B is created with the count typed for it, or 0.
bool AppliquerChoixMefs(TMefsClassesPrev& mefs)
{
    if (cadre::ModeConsultation())
        return false;
    bool change = false;
    const bool annee = mefs.ClassesAnnee();
    for (const TLigneMefClassesPrev& l : mefs.Lignes()) {
        // What the user left alone stays: a MEF some classes follow, or a row not touched.
        if (!l.Modifiee || l.Etat == EtatMefClassesPrev::Certains)
            continue;
        for (uint32_t classe : mefs.ClassesDonnees()) {
            const bool lie = smcp::Lie(annee, classe, l.Mef);
            if (!l.Choisi()) {
                if (lie)
                    change |= annee ? SupprimerRelationClasseMEFCourante() : SupprimerRelationClassePrevMEFCourante();
                continue;
            }
            if (annee) {
                if (!lie)
                    change |= AjouterRelationClasseMEF(classe, l.Mef);
                continue;
            }
            const auto it = l.Effectifs.find(classe);
            // A class ticked without a typed count has no entry and gets 0. A negative count is
            // raised to 0 before the conversion, which would otherwise turn -1 into 4294967295.
            const uint32_t effectif = it != l.Effectifs.end() ? static_cast<uint32_t>(std::max(0, it->second)) : 0;
            if (lie) {
                // Equal counts are not written, so a row ticked off and on again reports no
                // change. The relation is searched again after the count is read, because the
                // modification acts on the current one.
                if (EffectifRelationClassePrevMEF(classe, l.Mef) != effectif) {
                    ChercherRelationClassePrevMEF(classe, l.Mef);
                    change |= ModifierEffectifRelationClassePrevMEFCourante(effectif);
                }
                continue;
            }
            if (!CreerRelationClassePrevMEF(classe, l.Mef, effectif))
                continue;
            change = true;
            // A forecast class whose level is 0 takes that of the MEF just tied; a level already
            // set is kept. When several MEF are ticked at once, the first in row order that has a
            // level decides, since the class no longer has 0 once it is written.
            if (NiveauClassePrev(classe) == 0 && NiveauMEF(l.Mef) != 0 &&
                cadre::SurArticle(TableClassePrev, classe, false,
                                  [&](void*) { return ModifierNiveauClassePrevCourante(NiveauMEF(l.Mef)); }))
                change = true;
        }
    }
    return change;
}

// ---- the dialog ----

TFicheSelectionMefClassePrev::TFicheSelectionMefClassePrev(const std::vector<uint32_t>& classes, bool classesAnnee)
    : TQxSkinFormArrondie(nullptr, nullptr,
                          CrochetsDeLaSaisie().DonneesSkin ? CrochetsDeLaSaisie().DonneesSkin() : nullptr,
                          TexteTraduit("FicSelectionMefClassePrevChoixMef")),
      Mefs(classes, false, classesAnnee)
{
    // Mefs is loaded without restriction, so the grid also offers the MEF that no given class
    // follows. The drawing lambdas read Mefs each time they run, so a change in it needs only a
    // repaint.
    QWidget* zone = ZoneClient();
    ListeMef = ControleNomme<TQxSkinListe>(zone, "ListeMef");
    TVokStringList& l = *ListeMef->Liste();
    l.SetDefaultRowHeight(18);
    l.SetFixedRows(1);
    l.SetVokOptions(AvecModification);
    ListeMef->SupprimerColonnes();
    const bool annee = classesAnnee;
    auto titre = [this, annee](TVokStringList* liste, int32_t colonne, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        if (p == nullptr || ligne > 0)
            return;
        p->save();
        MettreEnGras(*p);
        // The column number, not the place on screen, chooses the title: 0 is the MEF, 1 its head
        // count, and 3 the second given class, at index 3 - 2 = 1.
        const int32_t c = liste->ColonneVisible(colonne + 1) - 1;
        QString texte;
        if (c == 0) {
            static const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
            const int32_t h = rect.height();
            if (!coche.isNull())
                p->drawImage(QRect(rect.left() + (h - coche.width()) / 2, rect.top() + (h - coche.height()) / 2,
                                   coche.width(), coche.height()),
                             coche);
            EcrireTexteCellule(*p, rect.adjusted(h, 0, 0, 0), 2, 2, TexteTraduit("FicSelectionMefClassePrevTitreMEF"),
                               DT_CENTER | DT_SINGLELINE);
            p->restore();
            return;
        }
        if (c == 1)
            texte = TexteTraduit("FicSelectionMefClassePrevTitreColEff");
        else if (static_cast<size_t>(c - smcp::ColonnesFixes) < Mefs.ClassesDonnees().size())
            texte = QString::fromStdString(TraduireCleFormat(
                "FicSelectionMefClassePrevTitreColClasse",
                {smcp::NomDeClasse(annee, Mefs.ClassesDonnees()[static_cast<size_t>(c - smcp::ColonnesFixes)])}));
        EcrireTexteCellule(*p, rect, 2, 2, texte, DT_CENTER | DT_SINGLELINE);
        p->restore();
    };
    auto celluleMef = [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        const size_t i = static_cast<size_t>(ligne - liste->FixedRows());
        if (p == nullptr || i >= Mefs.Lignes().size())
            return;
        const TLigneMefClassesPrev& l = Mefs.Lignes()[i];
        const int32_t h = rect.height();
        const QRect carre(rect.left(), rect.top(), h, h);
        p->fillRect(carre, Qt::white);
        static const QImage coche = ChargerImageRessource(TClasseGraphique::Png, "CocheVerte");
        if (l.Etat != EtatMefClassesPrev::Aucun && !coche.isNull()) {
            QImage image = coche;
            if (l.Etat == EtatMefClassesPrev::Certains)
                image = coche.convertToFormat(QImage::Format_Grayscale8);
            p->drawImage(QRect(carre.left() + (h - image.width()) / 2, carre.top() + (h - image.height()) / 2,
                               image.width(), image.height()),
                         image);
        }
        // With a height of 18 and a left edge of 0, the code takes pixels 18 to 67 and the label
        // starts at 68: QRect::right is the last pixel inside, hence the + 1. The max avoids a
        // negative width in a column narrower than the code.
        const QRect code(rect.left() + h, rect.top(), 50, h);
        EcrireTexteCellule(*p, code, 5, 2, QString::fromStdString(CodeMEF(l.Mef)), DT_LEFT | DT_SINGLELINE);
        EcrireTexteCellule(*p, QRect(code.right() + 1, rect.top(), std::max(0, rect.right() - code.right()), h), 2, 2,
                           QString::fromStdString(LibelleLongMEF(l.Mef)), DT_LEFT | DT_SINGLELINE);
    };
    auto celluleEffectif = [this](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
        QPainter* p = liste->Canvas();
        const size_t i = static_cast<size_t>(ligne - liste->FixedRows());
        if (p == nullptr || i >= Mefs.Lignes().size())
            return;
        EcrireTexteCellule(*p, rect, 2, 2, QString::fromStdString(TexteEffectifMEF(Mefs.Lignes()[i].Mef)),
                           DT_LEFT | DT_SINGLELINE);
    };
    ListeMef->AjouterColonne("ColMef", 200, titre, nullptr, celluleMef,
                             [this](TVokStringList* liste, int32_t, int32_t ligne, TypeToucheDeValidation&,
                                    bool& continuer) {
                                 continuer = false;
                                 // The press of a double click already ticked the row (below).
                                 if (!EtatTouchesListe.DoubleClic)
                                     BasculerLigne(ligne - liste->FixedRows() + 1);
                             },
                             std::string());
    // A click on a MEF ticks or unticks it.
    ListeMef->OnMouseDown = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        TVokStringList* liste = ListeMef->Liste();
        const TListCoord c = liste->CelluleAuPoint(x, y);
        if (bouton == Qt::LeftButton && c.X >= 0 && c.Y >= liste->FixedRows() && liste->ColonneVisible(c.X + 1) == 1)
            BasculerLigne(c.Y - liste->FixedRows() + 1);
    };
    // Classes of the year are only ticked, so neither this column nor those of the classes are
    // added for them.
    if (!annee)
        ListeMef->AjouterColonne("ColEffectif", 70, titre, nullptr, celluleEffectif, nullptr,
                                 TraduireCle("FicSelectionMefClassePrevHintColEff"));
    for (size_t k = 0; k < Mefs.ClassesDonnees().size() && !annee; ++k) {
        const uint32_t classe = Mefs.ClassesDonnees()[k];
        auto cellule = [this, classe](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            const size_t i = static_cast<size_t>(ligne - liste->FixedRows());
            if (p == nullptr || i >= Mefs.Lignes().size())
                return;
            const TLigneMefClassesPrev& l = Mefs.Lignes()[i];
            // An unticked row is blanked, so counts still kept in Effectifs do not show. A partly
            // followed row leaves its untied classes empty, while elsewhere a class with no entry
            // shows 0, the count it would be created with.
            if (l.Etat == EtatMefClassesPrev::Aucun) {
                p->fillRect(rect, QCouleur(TQxSkinListe::CouleurFondListe(liste)));
                return;
            }
            const auto it = l.Effectifs.find(classe);
            if (l.Etat == EtatMefClassesPrev::Certains && it == l.Effectifs.end())
                return;
            EcrireTexteCellule(*p, rect, 2, 2, QString::number(it != l.Effectifs.end() ? it->second : 0),
                               DT_LEFT | DT_SINGLELINE);
        };
        auto saisie = [this, classe](TVokStringList* liste, int32_t colonne, int32_t ligne, TypeToucheDeValidation& finale,
                                     bool& continuer) {
            continuer = false;
            const size_t i = static_cast<size_t>(ligne - liste->FixedRows());
            if (i >= Mefs.Lignes().size() || !Mefs.Lignes()[i].Choisi())
                return;
            const auto& e = Mefs.Lignes()[i].Effectifs;
            const auto it = e.find(classe);
            std::string texte = std::to_string(it != e.end() ? it->second : 0);
            if (!SaisirTexteDansListe(liste, TypeDonnee::Texte, colonne, ligne, 4, true, false,
                                      ToucheValidationRetourTabulation, finale, texte))
                return;
            // The lambda holds the class and not its position, so the position is looked up again
            // and counted from 1: the second given class gives 1 + 1 = 2.
            SaisirEffectif(static_cast<int32_t>(i) + 1,
                           static_cast<int32_t>(std::find(Mefs.ClassesDonnees().begin(), Mefs.ClassesDonnees().end(),
                                                          classe) -
                                                Mefs.ClassesDonnees().begin()) +
                               1,
                           texte);
            liste->update();
        };
        ListeMef->AjouterColonne("ColEffectifClasse" + std::to_string(k + 1), 70, titre, nullptr, cellule, saisie,
                                 TraduireCleFormat("FicSelectionMefClassePrevHintColClasse", {NomClassePrev(classe)}));
    }
    // The list walks the rows through these callbacks, with FCourante as the row counted from 1.
    // With three rows the walk answers true up to 3 and false at 4. There is a single saved place,
    // so a second save before a restore replaces the first.
    ListeMef->SurSauverPointeurs = [this](QObject*) { FSauvee = FCourante; };
    ListeMef->SurRestaurerPointeurs = [this](QObject*) { FCourante = FSauvee; };
    ListeMef->SurAccederAuPremier = [this](QObject*, TListCoord c) {
        FCourante = c.Y - ListeMef->Liste()->FixedRows() + 1;
        return FCourante >= 1 && static_cast<size_t>(FCourante) <= Mefs.Lignes().size();
    };
    ListeMef->SurAvancer = [this](QObject*, TListCoord) {
        return ++FCourante >= 1 && static_cast<size_t>(FCourante) <= Mefs.Lignes().size();
    };
    // The list keeps no visible selection.
    ListeMef->SurSelection = [this](QObject*) { ListeMef->ViderSelection(); };
    ListeMef->InitialiserLignes(static_cast<int32_t>(Mefs.Lignes().size()), 0, 0);

    int32_t largeur = 0;
    for (int32_t i = 1; i <= ListeMef->NombreColonnes(); ++i)
        largeur += ListeMef->LargeurColonne(i) + 1;
    // The header and the rows count 19 each, for the row height of 18 set above: ten rows need 11
    // * 19 + 4 = 213. The clamp below decides outside 200 to 600, so 31 rows need 612 and get 600.
    const int32_t hauteur = static_cast<int32_t>(Mefs.Lignes().size() + 1) * 19 + 4;
    const int32_t w = std::clamp(largeur + 20, 200, 600);
    const int32_t h = std::clamp(hauteur, 200, 600);
    ListeMef->setGeometry(8, 8, w, h);
    auto bouton = [zone](const char* cle, const char* nom, int32_t resultat) {
        auto* b = new TQxbsSkinButton(zone);
        b->setObjectName(QString::fromLatin1(nom));
        b->SetCaption(TexteTraduit(cle));
        b->SetModalResult(resultat);
        return b;
    };
    BtnAnnuler = bouton("FicSelectionMefClassePrevAnnuler", "BtnAnnuler", 2);
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnValider = bouton("FicSelectionMefClassePrevValider", "BtnValider", 1);
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::OK);
    BtnValider->setEnabled(!cadre::ModeConsultation());
    // Both buttons are placed from the list's right edge, 8 + w: at the minimum width of 200,
    // Annuler starts at 48 and Valider at 133, ending level with the list. The client size then
    // leaves 8 pixels on the right and below.
    BtnAnnuler->setGeometry(8 + w - 160, h + 16, 75, 25);
    BtnValider->setGeometry(8 + w - 75, h + 16, 75, 25);
    BtnValider->OnClick = [this](QObject*) { done(1); };
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    SetClientWidth(w + 16);
    SetClientHeight(h + 49);
}

// In consultation mode the ticks stay as loaded, so the window shows only what the base holds.
void TFicheSelectionMefClassePrev::BasculerLigne(int32_t ligne)
{
    if (ligne < 1 || static_cast<size_t>(ligne) > Mefs.Lignes().size() || cadre::ModeConsultation())
        return;
    Mefs.Lignes()[static_cast<size_t>(ligne - 1)].Basculer();
    ListeMef->Liste()->update();
}

void TFicheSelectionMefClassePrev::SaisirEffectif(int32_t ligne, int32_t classe, const std::string& texte)
{
    if (ligne < 1 || static_cast<size_t>(ligne) > Mefs.Lignes().size() || classe < 1 ||
        static_cast<size_t>(classe) > Mefs.ClassesDonnees().size() || !Mefs.Lignes()[ligne - 1].Choisi())
        return;
    const QString t = QString::fromStdString(texte).trimmed();
    bool ok = true;
    // An empty text means 0. Letters, a negative number or one too large for an int are ignored
    // and the former count stays; 24 with spaces around it is read as 24.
    const int32_t n = t.isEmpty() ? 0 : t.toInt(&ok);
    if (!ok || n < 0)
        return;
    Mefs.FixerEffectif(static_cast<size_t>(ligne - 1), Mefs.ClassesDonnees()[static_cast<size_t>(classe - 1)], n);
}

namespace selection_mef_classe_prev {

bool Choisir(const std::vector<uint32_t>& classes, bool annee)
{
    if (classes.empty())
        return false;
    auto fiche = CreerFicheHabillee<TFicheSelectionMefClassePrev>(classes, annee);
    // The dialog object outlives its modal loop, so Mefs still holds what the user ticked when it
    // is applied below. A result other than 1, the one of Valider, drops it all.
    if (fiche->AfficherModal() != 1 || cadre::ModeConsultation())
        return false;
    return AppliquerChoixMefs(fiche->Mefs);
}

} // namespace selection_mef_classe_prev

bool ChoisirMefsClassesPrev(const std::vector<uint32_t>& classes) { return smcp::Choisir(classes, false); }

// Class number 0 is turned away before a window is created.
bool ChoisirMefsClassePrev(uint32_t classe) { return classe != 0 && ChoisirMefsClassesPrev({classe}); }

void InscrireFicSelectionMefClassePrev()
{
    VOK_UNITE_INSCRITE();
    CrochetsDesFenetresClasses().ChoisirMefClasses = [](const std::vector<uint32_t>& classes,
                                                        const std::function<bool()>& confirmer) {
        if (classes.empty())
            return false;
        auto fiche = CreerFicheHabillee<TFicheSelectionMefClassePrev>(classes, true);
        // The order of these tests matters: confirmer is called only after a validated window, and
        // only if one was given. Nothing has been written yet when it refuses.
        if (fiche->AfficherModal() != 1 || cadre::ModeConsultation() || (confirmer && !confirmer()))
            return false;
        return AppliquerChoixMefs(fiche->Mefs);
    };
}
