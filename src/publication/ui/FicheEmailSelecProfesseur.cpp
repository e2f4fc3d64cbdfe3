/*
 * A tick list turns two relations, the teachers available per class or part and those already
 * chosen, into rows the user can tick. Remplir reads both relations, gives each row a sort key
 * that puts a class or part row just ahead of its teachers, and sorts. From then on the ticks live
 * in FLignes: a click goes through InverserCoche or CocherProfesseurs, and both end in
 * RecalculerRessources, which derives the class and part ticks from the teacher ticks. Choix reads
 * the teacher rows back into a new relation and leaves Disponibles and Choisis as they were.
 */
#include "publication/ui/FicheEmailSelecProfesseur.h"

#include "controls/buttons/BoutonsDialogue.h"
#include "controls/buttons/QxSkinBouton.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/services/QxConstantes.h"
#include "lists/ui/FicPiecesFenetres.h"
#include "lists/ui/FicheListeGenre.h"
#include "lists/ui/PiecesDialogues.h"
#include "model/records/Classes.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/Partitions.h"
#include "model/records/Professeurs.h"
#include "printing/WinImpressionCommunVOK.h"
#include "publication/ui/ControlesPublication.h"

#include <QtGui/QActionGroup>
#include <QtGui/QPainter>
#include <QtWidgets/QMenu>

#include <algorithm>
#include <functional>
#include <unordered_map>

namespace fiche_email_selec_professeur {

// The cut applies to the whole label, with its two leading spaces and its " (PP)" mark, so a very
// long name can lose the mark.
constexpr size_t LongueurLibelle = 50;
// The rows of the list before the data: the titles.
constexpr int32_t LignesFixes = 1;

// The position of each record in index 3 of its table.
std::unordered_map<uint32_t, int64_t> Positions(const cadre::Table& table)
{
    // Ranks start at 0 in index order. One map per table saves walking the index again for each
    // row.
    std::unordered_map<uint32_t, int64_t> positions;
    int64_t rang = 0;
    for (uint32_t n : cadre::NumerosDansIndex(table, 3))
        positions.emplace(n, rang++);
    return positions;
}

// A number that is not in the index gets 0, the rank of the first record, so its row still sorts.
int64_t Position(const std::unordered_map<uint32_t, int64_t>& positions, uint32_t n)
{
    const auto i = positions.find(n);
    return i != positions.end() ? i->second : 0;
}

// Null when the object attached to entry i is not a resource table; Remplir then treats that class
// or part as having no teacher.
const TTableRessourcesImp* Professeurs(const TTableRelationRessourcesImpObjet& relation, uint32_t i)
{
    return dynamic_cast<const TTableRessourcesImp*>(relation.Objet(i));
}

} // namespace fiche_email_selec_professeur
namespace fesp = fiche_email_selec_professeur;

TFicheEmailSelecProfesseur::TFicheEmailSelecProfesseur(QWidget* owner)
    : TQxSkinFormArrondie(owner, nullptr, SkinDesSaisies(), QString::fromUtf8("Choix des professeurs"))
{
    setObjectName(QStringLiteral("FicheEmailSelecProfesseur"));
    QWidget* zone = ZoneClient();
    ListeProfesseurs = ListeNommee(zone, QStringLiteral("ListeProfesseurs"));
    PreparerListeACoches(*ListeProfesseurs, 0, fesp::LignesFixes);
    // A data row's cell: the row's background (class and part rows bold on the skin's colour), then the cell.
    const auto cellule = [this](std::function<void(QPainter&, const QRect&, const TLigneProfesseurEmail&)> dessiner) {
        // The drawing function is captured by copy, because the list keeps calling it after the
        // constructor has returned.
        return [this, dessiner](TVokStringList* liste, int32_t, int32_t ligne, QRect& r, TListVokDrawState) {
            QPainter* p = liste->Canvas();
            const uint32_t n = LigneDeDonneesFicheListe(liste, ligne);
            // Data rows count from 1 and FLignes from 0. A row outside FLignes is left unpainted,
            // so a repaint cannot read past the vector.
            if (p == nullptr || n < 1 || n > FLignes.size())
                return;
            const TLigneProfesseurEmail& l = FLignes[n - 1];
            p->save();
            if (l.Sorte == 0) {
                p->fillRect(r, Qt::white);
            } else {
                p->fillRect(r, QCouleur(ListeProfesseurs->JeuCouleurs().Couleurs[2]));
                QFont f = p->font();
                f.setBold(true);
                p->setFont(f);
            }
            dessiner(*p, r, l);
            p->restore();
        };
    };
    ListeProfesseurs->AjouterColonne(
        "1", 17,
        [](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
            if (QPainter* p = liste->Canvas())
                DessinerCocheVerte(*p, r);
        },
        nullptr,
        cellule([](QPainter& p, const QRect& r, const TLigneProfesseurEmail& l) {
            if (l.Coche)
                DessinerCocheVerte(p, r);
        }),
        nullptr, std::string());
    ListeProfesseurs->AjouterColonne(
        "2", 180,
        [](TVokStringList* liste, int32_t, int32_t, QRect& r, TListVokDrawState) {
            DessinerTitreFixeFicheListe(liste, "WinConstNom", r);
        },
        nullptr,
        cellule([](QPainter& p, const QRect& r, const TLigneProfesseurEmail& l) {
            p.setPen(Qt::black);
            p.drawText(r.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::AlignLeft,
                       p.fontMetrics().elidedText(QString::fromStdString(l.Libelle), Qt::ElideRight, r.width() - 5));
        }),
        nullptr, std::string());
    // The label column's hint: the whole label.
    ListeProfesseurs->SurAccederHint = [this](QObject*, uint32_t colonne, uint32_t ligne, TypeNomColonne& nom,
                                              int32_t&) -> std::string {
        nom = ListeProfesseurs->NomColonneVisible(int32_t(colonne));
        return nom == "2" && ligne >= 1 && ligne <= FLignes.size() ? FLignes[ligne - 1].Libelle : std::string();
    };
    ListeProfesseurs->OnMouseUp = [this](QObject*, Qt::MouseButton bouton, Qt::KeyboardModifiers, int32_t x, int32_t y) {
        // Only the left button in the tick column acts: on the title row it opens the menu, on a
        // data row it turns the tick. A click on a label changes no tick.
        if (bouton != Qt::LeftButton)
            return;
        ListeProfesseurs->ViderSelection();
        const TListCoord c = ListeProfesseurs->Liste()->CelluleAuPoint(x, y);
        if (c.X != 0 || c.Y < 0)
            return;
        if (c.Y < fesp::LignesFixes) {
            MenuTitre();
            return;
        }
        const uint32_t n = LigneDeDonneesFicheListe(ListeProfesseurs->Liste(), c.Y);
        if (n >= 1)
            InverserCoche(n - 1);
    };
    // 224 × 401 with its frame: the list and the buttons share the client area that leaves.
    resize(224, 401);
    // Measured from the bottom up: 5 pixels of margin, buttons 25 high, a gap of 6, then the list,
    // whose own top margin is the last 4. The two buttons are 75 wide and 5 apart.
    const int32_t basBoutons = ClientHeight() - 5;
    ListeProfesseurs->setGeometry(4, 4, ClientWidth() - 8, basBoutons - 25 - 6 - 4);
    BtnValider = BoutonPlace(zone, "WinConstValider", "BtnValider", QRect(ClientWidth() - 79, basBoutons - 25, 75, 25));
    BtnAnnuler = BoutonPlace(zone, "WinConstAnnuler", "BtnAnnuler", QRect(ClientWidth() - 159, basBoutons - 25, 75, 25));
    DonnerRoleDialogue(*BtnAnnuler, TBoutonDialogue::Annuler);
    BtnAnnuler->OnClick = [this](QObject*) { done(2); };
    DonnerRoleDialogue(*BtnValider, TBoutonDialogue::Valider);
    BtnValider->OnClick = [this](QObject*) { done(1); };
}

TFicheEmailSelecProfesseur::~TFicheEmailSelecProfesseur() = default;

void TFicheEmailSelecProfesseur::Remplir()
{
    FLignes.clear();
    // Set before the null test, so a window without Disponibles stays empty and showEvent does not
    // try again.
    FRempli = true;
    if (Disponibles == nullptr)
        return;
    const auto classes = fesp::Positions(TableClasse);
    const auto partitions = fesp::Positions(TablePartition);
    const auto parties = fesp::Positions(TablePartieDeClasse);
    const auto professeurs = fesp::Positions(TableProfesseur);
    for (uint32_t i = 0; i < Disponibles->Nombre(); ++i) {
        const uint32_t r = Disponibles->Ressource(i);
        const uint8_t g = Disponibles->Genre(i);
        const uint32_t classe = g == PartieImp ? ClasseDePartie(r) : r;
        // The key packs ranks into one number. With class rank 2, partition rank 3 and part rank
        // 5, the part row gets 200000000 + 3000000 + 50000 = 203050000. Its teacher of rank 7 gets
        // 203050008, while the class row itself has 200000000 and comes before both.
        int64_t cle = fesp::Position(classes, classe) * 100000000;
        if (g == PartieImp)
            cle += fesp::Position(partitions, PartitionDePartie(r)) * 1000000 + fesp::Position(parties, r) * 10000;
        const TTableRessourcesImp* tous = fesp::Professeurs(*Disponibles, i);
        const TTableRessourcesImp* choisis = nullptr;
        // A class or part that Choisis does not hold leaves this null, and its teachers start
        // unticked.
        if (uint32_t k = 0; Choisis != nullptr && Choisis->Chercher(r, g, k))
            choisis = fesp::Professeurs(*Choisis, k);
        const uint32_t nombre = tous != nullptr ? tous->Nombre() : 0;
        for (uint32_t t = 0; t < nombre; ++t) {
            TLigneProfesseurEmail l;
            l.Ressource = r;
            l.Genre = g;
            l.Professeur = tous->Ressource(t);
            uint32_t inutile = 0;
            l.Coche = choisis != nullptr && choisis->Chercher(l.Professeur, tous->Genre(t), inutile);
            l.Principal = EstProfesseurPrincipalDeClasse(l.Professeur, classe);
            l.Libelle = PremiersCaracteres("  " + NomCompletProfesseur(l.Professeur, 2) + (l.Principal ? " (PP)" : ""),
                                     fesp::LongueurLibelle);
            // The extra 1 keeps a teacher of rank 0 behind the class or part row, whose key is the
            // bare one.
            l.Cle = cle + 1 + fesp::Position(professeurs, l.Professeur);
            FLignes.push_back(std::move(l));
        }
        TLigneProfesseurEmail l;
        l.Sorte = g == PartieImp ? 3 : 2;
        l.Ressource = l.Professeur = r;
        l.Genre = g;
        // Provisional: RecalculerRessources, at the end of this method, sets the real tick.
        l.Coche = true;
        l.Libelle = PremiersCaracteres((g == PartieImp ? NomPartie(r, 0) : NomClasse(r)) +
                                     (nombre == 0 ? " (Aucun professeur)" : ""),
                                 fesp::LongueurLibelle);
        l.Cle = cle;
        FLignes.push_back(std::move(l));
    }
    std::stable_sort(FLignes.begin(), FLignes.end(), [](const auto& a, const auto& b) { return a.Cle < b.Cle; });
    RecalculerRessources();
}

void TFicheEmailSelecProfesseur::RecalculerRessources()
{
    for (TLigneProfesseurEmail& r : FLignes) {
        if (r.Sorte == 0)
            continue;
        bool avecProfesseurs = false, tous = true;
        for (const TLigneProfesseurEmail& t : FLignes)
            if (t.Sorte == 0 && t.Ressource == r.Ressource && t.Genre == r.Genre) {
                avecProfesseurs = true;
                tous = tous && t.Coche;
            }
        // A class or part without teachers is never shown ticked, although "all its teachers are
        // ticked" would hold for an empty set.
        r.Coche = avecProfesseurs && tous;
    }
    // The list's rows are set up again only when their number has changed; a mere change of ticks
    // needs just the repaint below.
    if (ListeProfesseurs->Liste()->RowCount() != int32_t(FLignes.size()) + fesp::LignesFixes)
        ListeProfesseurs->InitialiserLignes(int32_t(FLignes.size()), 0, 0);
    ListeProfesseurs->Liste()->viewport()->update();
}

void TFicheEmailSelecProfesseur::InverserCoche(size_t ligne)
{
    if (ligne >= FLignes.size())
        return;
    TLigneProfesseurEmail& l = FLignes[ligne];
    // On a class or part row the new state is copied to its teachers. With two of three teachers
    // ticked the row is unticked, so the click ticks all three. A teacher listed under another
    // class too keeps that other tick.
    l.Coche = !l.Coche;
    if (l.Sorte != 0)
        for (TLigneProfesseurEmail& t : FLignes)
            if (t.Sorte == 0 && t.Ressource == l.Ressource && t.Genre == l.Genre)
                t.Coche = l.Coche;
    RecalculerRessources();
}

void TFicheEmailSelecProfesseur::CocherProfesseurs(int mode)
{
    // A teacher row's Principal was worked out for its own class, so mode 1 may tick a teacher
    // under one class and not under another.
    for (TLigneProfesseurEmail& t : FLignes)
        if (t.Sorte == 0)
            t.Coche = mode == 0 || (mode == 1 && t.Principal);
    RecalculerRessources();
}

void TFicheEmailSelecProfesseur::MenuTitre()
{
    QMenu menu(this);
    // The order of the entries is the mode handed to CocherProfesseurs, so the two must change
    // together.
    const char* const entrees[] = {"Cocher tous les professeurs", "Cocher uniquement les professeurs principaux",
                                   "Decocher tous les professeurs"};
    auto* groupe = new QActionGroup(&menu);
    for (int mode = 0; mode < 3; ++mode) {
        QAction* a = menu.addAction(QString::fromUtf8(entrees[mode]));
        a->setCheckable(true);
        a->setActionGroup(groupe);
        connect(a, &QAction::triggered, this, [this, mode] { CocherProfesseurs(mode); });
    }
    // The menu is a local object: exec returns only after it has closed, so its actions live as
    // long as they can be triggered. It opens one row height down, under the title.
    menu.exec(ListeProfesseurs->mapToGlobal(QPoint(0, ListeProfesseurs->Liste()->DefaultRowHeight())));
}

std::unique_ptr<TTableRelationRessourcesRessourcesImp> TFicheEmailSelecProfesseur::Choix() const
{
    auto choix = std::make_unique<TTableRelationRessourcesRessourcesImp>(true, false);
    for (const TLigneProfesseurEmail& l : FLignes) {
        // Class and part rows are skipped since their ticks are derived. A class with no ticked
        // teacher therefore has no entry in the result.
        if (l.Sorte != 0 || !l.Coche)
            continue;
        uint32_t k = 0;
        if (!choix->Chercher(l.Ressource, l.Genre, k)) {
            auto table = std::make_unique<TTableRessourcesImpAttachee>(16);
            // The pointer is given up only when Ajouter has taken the table; otherwise the
            // unique_ptr still frees it. The search that follows finds the new entry's index.
            if (choix->Ajouter(l.Ressource, l.Genre, table.get()))
                table.release();
            choix->Chercher(l.Ressource, l.Genre, k);
        }
        choix->Table(k)->Ajouter(l.Professeur, ProfesseurImp);
    }
    return choix;
}

void TFicheEmailSelecProfesseur::showEvent(QShowEvent* e)
{
    // A caller that ran Remplir before showing the window keeps the ticks made since, because the
    // rows are not built a second time.
    if (!FRempli)
        Remplir();
    TQxSkinFormArrondie::showEvent(e);
}
