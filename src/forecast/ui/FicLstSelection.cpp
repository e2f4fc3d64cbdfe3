#include "forecast/ui/FicLstSelection.h"

#include "repartition/CalculRepartition.h"
#include "repartition/WinServiceRepartition.h"
#include "forecast/WinRelationProfMatiere.h"

#include "controls/ApplicationTarvesk.h"
#include "controls/ImagesApplication.h"
#include "controls/QxSkinBouton.h"
#include "controls/QxSkinCheckBox.h"
#include "controls/QxSkinListe.h"
#include "controls/VclListe.h"
#include "controls/VokStringList.h"
#include "controls/gfx/Couleurs.h"
#include "controls/gfx/TexteTraduit.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "datafile/Xi.h"
#include "framework/base/AfficherMessage.h"
#include "framework/base/Crochets.h"
#include "framework/services/QxConstantes.h"
#include "framework/time/OutilDuree.h"
#include "framework/translation/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Disciplines.h"
#include "model/records/Eleves.h"
#include "model/records/GenresRessources.h"
#include "model/records/PartiesDeClasse.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Professeurs.h"
#include "model/records/WinAffRessource.h"
#include "model/records/WinMatiere.h"
#include "lists/ui/FicheAffEleves.h"
#include "meetings/AffichagesRencontres.h"
#include "meetings/GenerationRencontres.h"
#include "meetings/TraitementsRencontres.h"
#include "meetings/WinSessionRencontre.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QPointer>
#include <QtGui/QPainter>
#include <QtWidgets/QApplication>
#include <QtWidgets/QLabel>

#include <algorithm>
#include <cmath>
#include <map>

namespace fic_lst_selection {

QPointer<TFicheListeSelection> Instance;
TFiltresListeSelection Filtres;
std::vector<TLigneListeSelection> Lignes;

constexpr int32_t MinutesParJour = 1440;
constexpr int32_t LargeurBouton = 80, HauteurBouton = 25, HauteurPanelBouton = 35;
constexpr int32_t HauteurLigneFiltre = 20;
constexpr size_t LongueurNom = 20;

int32_t Minutes(double jours) { return int32_t(std::lround(jours * MinutesParJour)); }

void Inserer(std::vector<uint32_t>& liste, uint32_t v)
{
    const auto it = std::lower_bound(liste.begin(), liste.end(), v);
    if (it == liste.end() || *it != v)
        liste.insert(it, v);
}

bool Contient(const std::vector<uint32_t>& liste, uint32_t v) { return std::binary_search(liste.begin(), liste.end(), v); }

// Every top service (no father), with a copy of its record.
void ParcourirPeres(const std::function<void(const TServiceRepartition&)>& action)
{
    ParcourirServicesRepartitionPeres([&action] {
        action(*ServiceRepartitionCourant());
        return false;
    });
}

std::vector<uint32_t> MatieresDuProfesseur(uint32_t professeur)
{
    std::vector<uint32_t> matieres;
    cadre::Parcourir(TableRelationProfMatiere, 0, [&] {
        const TRelationProfMatiere& r = *RelationProfMatiereCourante();
        if (r.Professeur == professeur)
            Inserer(matieres, r.Matiere);
        return false;
    });
    return matieres;
}

} // namespace fic_lst_selection
namespace fls = fic_lst_selection;

TFiltresListeSelection& FiltresListeSelection() { return fls::Filtres; }

TServicesChoixProfesseur RassemblerServicesChoixProfesseur(const std::vector<uint32_t>& services, bool propose)
{
    TServicesChoixProfesseur choix;
    choix.Propose = propose;
    choix.Services = services;
    auto* s = static_cast<TServiceRepartition*>(cadre::Handle(TableServiceRepartition));
    if (s == nullptr)
        return choix;
    XiPositionGuard garde(s);
    for (uint32_t service : services) {
        if (service == 0 || !XiLireArticle(s, service))
            continue;
        fls::Inserer(s->ProfDeLaDiscipline != 0 ? choix.DisciplinesRequises : choix.AutresDisciplines, s->Discipline);
        fls::Inserer(choix.Matieres, s->Matiere);
    }
    return choix;
}

std::vector<TLigneListeSelection> ConstruireLignesProfesseurs(const TServicesChoixProfesseur& choix,
                                                              const TFiltresListeSelection& filtres)
{
    // The hours each teacher already has: the services given to him, and those wished for him not yet given.
    std::map<uint32_t, int32_t> utilisees;
    fls::ParcourirPeres([&utilisees](const TServiceRepartition& s) {
        // Copies: the record is packed.
        const uint32_t professeur = s.Professeur, initial = s.ProfInitial;
        if (professeur != 0)
            utilisees[professeur] += fls::Minutes(s.DureeService);
        if (initial != 0 && s.EtatService == EtatServiceRepartition::NonAttribue)
            utilisees[initial] += fls::Minutes(s.DureeService);
    });
    const uint32_t nonDesigne = ProfesseurNonDesigne();
    std::vector<TLigneListeSelection> lignes;
    cadre::Parcourir(TableProfesseur, 0, [&] {
        const TProfesseur& p = *static_cast<const TProfesseur*>(cadre::Handle(TableProfesseur));
        const uint32_t numero = XiNumeroCourant(cadre::Handle(TableProfesseur));
        if (numero == nonDesigne)
            return false;
        TLigneListeSelection ligne;
        ligne.Article = numero;
        ligne.Genre = 0;
        ligne.Affichee = 1;
        ligne.Nom = NomCompletProfesseur(numero, 3).substr(0, fls::LongueurNom);
        if (NomProfesseurCourant().empty()) {
            lignes.push_back(ligne);
            return false;
        }
        const uint32_t d = p.Discipline;
        if (choix.DisciplinesRequises.size() >= 2)
            return false;
        if (choix.DisciplinesRequises.size() == 1 && d != choix.DisciplinesRequises.front())
            return false;
        if (filtres.Disciplines && !fls::Contient(choix.DisciplinesRequises, d) && !fls::Contient(choix.AutresDisciplines, d))
            return false;
        if (filtres.Matieres) {
            const std::vector<uint32_t> matieres = fls::MatieresDuProfesseur(numero);
            if (std::none_of(matieres.begin(), matieres.end(), [&](uint32_t m) { return fls::Contient(choix.Matieres, m); }))
                return false;
        }
        ligne.MinutesApport = fls::Minutes(p.QuotiteService - p.AHE - p.Decharge);
        const auto it = utilisees.find(numero);
        ligne.MinutesUtilisees = it == utilisees.end() ? 0 : it->second;
        ligne.MinutesHSMax = fls::Minutes(p.MaxHeuresServices);
        if (filtres.Libres && ligne.MinutesUtilisees >= ligne.MinutesApport + ligne.MinutesHSMax)
            return false;
        lignes.push_back(ligne);
        return false;
    });
    // A teacher who cannot take every father is listed in red with his reasons; the allocation's work tables
    // are built for that, and not while a run uses them.
    if (!CalculRepartitionEnCours()) {
        // Sons are no needs of their own: the run knows fathers only.
        std::vector<uint32_t> candidats;
        ProfesseursCandidatsCommuns(choix.Services, candidats);
        for (TLigneListeSelection& ligne : lignes)
            if (!ligne.Nom.empty() && !std::binary_search(candidats.begin(), candidats.end(), ligne.Article)) {
                ligne.CausesEchec = MotifsRefusProfesseur(ligne.Article);
                ligne.Couleur = 0xFF;
            }
        LibererTablesTravail();
    }
    std::stable_sort(lignes.begin(), lignes.end(), [](const TLigneListeSelection& a, const TLigneListeSelection& b) {
        return QString::fromStdString(a.Nom).compare(QString::fromStdString(b.Nom), Qt::CaseInsensitive) < 0;
    });
    return lignes;
}

std::string CommentaireChoixProfesseur(const TServicesChoixProfesseur& choix)
{
    std::vector<uint32_t> toutes = choix.DisciplinesRequises;
    for (uint32_t d : choix.AutresDisciplines)
        fls::Inserer(toutes, d);
    if (toutes.size() != 1)
        return {};
    const uint32_t d = toutes.front();
    const uint32_t nonDesigne = ProfesseurNonDesigne();
    double apport = 0;
    cadre::Parcourir(TableProfesseur, 0, [&] {
        const TProfesseur& p = *static_cast<const TProfesseur*>(cadre::Handle(TableProfesseur));
        if (p.Discipline == d && XiNumeroCourant(cadre::Handle(TableProfesseur)) != nonDesigne &&
            !NomProfesseurCourant().empty())
            apport += p.QuotiteService - p.AHE - p.Decharge;
        return false;
    });
    int32_t besoins = 0, libres = 0;
    cadre::Parcourir(TableServiceRepartition, 0, [&] {
        const TServiceRepartition& s = *ServiceRepartitionCourant();
        if (s.Discipline != d)
            return false;
        besoins += fls::Minutes(s.DureeService);
        if (s.EtatService == EtatServiceRepartition::NonAttribue || s.EtatService == EtatServiceRepartition::EnEchecRepart)
            libres += fls::Minutes(s.DureeService);
        return false;
    });
    std::string nom = LibelleDeDiscipline(d);
    if (nom.empty())
        nom = NomDeDiscipline(d);
    if (nom.empty())
        nom = TraduireCle("FicLstSelectionAucune");
    std::string matiere;
    if (choix.Matieres.size() < 2) {
        const uint32_t m = choix.Matieres.empty() ? 0 : choix.Matieres.front();
        matiere = m == 0 ? std::string() : LibelleMatiere(m);
        if (matiere.empty() && m != 0)
            matiere = CodeMatiere(m);
        if (matiere.empty())
            matiere = TraduireCle("FicLstSelectionAucune");
        matiere = TraduireCle("FicLstSelectionMatiere") + matiere;
    } else {
        matiere = TraduireCle("FicLstSelectionMatieres");
    }
    const std::string fin = "\r\n";
    return TraduireCle("FicLstSelectionServiceDestination") + fin + TraduireCle("FicLstSelectionDiscipline") + nom + fin +
           TraduireCle("FiclstSelectionApport") + " : " + TOutilDuree::MinutesEnChaine(fls::Minutes(apport)) + fin +
           TraduireCle("FicLstSelectionBesoins") + TOutilDuree::MinutesEnChaine(besoins) + fin +
           TraduireCle("FicLstSelectionDejaConsomme") + TOutilDuree::MinutesEnChaine(besoins - libres) + fin + matiere;
}

TFicheListeSelection::TFicheListeSelection(QWidget* parent) : TQxSkinFormArrondie(parent)
{
    setObjectName(QStringLiteral("FicheListeSelection"));
    SetBorderWidth(3);
    QWidget* zone = ZoneClient();
    MemoCommentaire = new QLabel(zone);
    MemoCommentaire->setObjectName(QStringLiteral("MemoCommentaire"));
    MemoCommentaire->hide();
    PanelFiltre = new QWidget(zone);
    PanelFiltre->setObjectName(QStringLiteral("PanelFiltre"));
    PanelFiltre->hide();
    ListeSelection = new TQxSkinListe(zone);
    ListeSelection->setObjectName(QStringLiteral("ListeSelection"));
    ListeSelection->Liste()->SetFixedCols(0);
    ListeSelection->Liste()->SetFixedRows(1);
    ListeSelection->SetScrollBars(TScrollStyle::ssVertical);
    PanelBouton = new QWidget(zone);
    PanelBouton->setObjectName(QStringLiteral("PanelBouton"));
    const QRect bouton(0, 5, fls::LargeurBouton, fls::HauteurBouton);
    BtnAnnuler = CreerBoutonAnnuler(PanelBouton, TexteTraduit("FicLstSelectionAnnuler"), bouton);
    BtnAnnuler->setObjectName(QStringLiteral("BtnAnnuler"));
    BtnValider = CreerBoutonValider(PanelBouton, TexteTraduit("FicLstSelectionValider"), bouton);
    BtnValider->setObjectName(QStringLiteral("BtnValider"));
    BtnValider->OnClick = [this](QObject*) { Fermer(1); };
    BtnAnnuler->OnClick = [this](QObject*) { Fermer(2); };
    ListeSelection->OnKeyDown = [this](QObject*, int& touche, Qt::KeyboardModifiers) { ToucheListe(touche); };
    // A double click on a chosen student validates.
    ListeSelection->OnDblClick = [this](QObject*) {
        if (ModeEleves && BtnValider->isEnabled())
            Fermer(1);
    };
}

void TFicheListeSelection::ToucheListe(int& touche)
{
    TQxSkinListe& l = *ListeSelection;
    const int32_t fixes = l.Liste()->FixedRows();
    const int32_t derniere = l.RowCount() - 1;
    if (touche == Qt::Key_Return || touche == Qt::Key_Enter) {
        if (l.NombreLignesSelectionnees() > 0)
            BtnValider->setFocus(Qt::TabFocusReason);
        touche = 0;
        return;
    }
    if ((touche != Qt::Key_Up && touche != Qt::Key_Down) || derniere < fixes)
        return;
    // Never beyond the list's ends: the first row up from nothing, the last down from nothing.
    const bool vide = l.NombreLignesSelectionnees() == 0;
    const int32_t actuelle = vide ? -1 : int32_t(l.LigneSelectionnee(1));
    int32_t cible = touche == Qt::Key_Up ? (vide ? fixes : actuelle - 1) : (vide ? derniere : actuelle + 1);
    cible = std::clamp(cible, fixes, derniere);
    l.ViderSelection();
    l.SelectionnerLigne(uint32_t(cible));
    if (l.SurSelection)
        l.SurSelection(&l);
    touche = 0;
}

void TFicheListeSelection::Fermer(int32_t resultat)
{
    FResultat = resultat;
    hide();
    if (EnBoucle)
        QCoreApplication::postEvent(this, new QEvent(QEvent::User));
}

void TFicheListeSelection::done(int resultat) { Fermer(resultat == ResultatMessage::OK ? 1 : 2); }

void TFicheListeSelection::changeEvent(QEvent* evenement)
{
    TQxSkinFormArrondie::changeEvent(evenement);
    if (evenement->type() != QEvent::ActivationChange || !isVisible() || !EnBoucle)
        return;
    // Another window of the program taking the focus, once it had it, cancels the choice.
    if (isActiveWindow())
        FActivee = true;
    else if (FActivee && QApplication::activeWindow() != nullptr)
        Fermer(2);
}

TQxSkinCheckBox* TFicheListeSelection::AjouterFiltre(const std::string& cle, bool coche, bool actif,
                                                     std::function<void(bool)> clic)
{
    auto* c = new TQxSkinCheckBox(PanelFiltre);
    c->SetCaption(TexteTraduit(cle.c_str()));
    c->SetChecked(coche);
    c->setEnabled(actif);
    c->setGeometry(10, int32_t(FFiltres.size()) * fls::HauteurLigneFiltre, std::max(0, PanelFiltre->width() - 20),
                   fls::HauteurLigneFiltre);
    c->OnClick = [c, clic = std::move(clic)](QObject*) { clic(c->Checked()); };
    c->show();
    FFiltres.push_back(c);
    return c;
}

void TFicheListeSelection::RetirerFiltres()
{
    for (TQxSkinCheckBox* c : FFiltres)
        c->deleteLater();
    FFiltres.clear();
}

void TFicheListeSelection::Dimensionner(int32_t nombreLignes, const std::string& commentaire, QPoint point)
{
    ListeSelection->SetRowCount(nombreLignes + 1);
    const int32_t largeur = std::max(160, ListeSelection->LargeurNecessaire() + 2 + TQxSkinListe::LargeurAscenseur());
    constexpr int32_t visibles = 10;
    const int32_t hauteurLigne = ListeSelection->Liste()->DefaultRowHeight() + 1;
    const int32_t hauteurListe = nombreLignes > visibles ? (visibles + 1) * hauteurLigne + 4
                                                         : std::max(nombreLignes, 5) * hauteurLigne + hauteurLigne + 4;
    int32_t hauteurCommentaire = 0;
    if (commentaire.empty()) {
        MemoCommentaire->clear();
        MemoCommentaire->hide();
    } else {
        MemoCommentaire->setText(QString::fromStdString(commentaire));
        hauteurCommentaire = MemoCommentaire->sizeHint().height() + 5;
        MemoCommentaire->setGeometry(4, 0, largeur - 8, hauteurCommentaire);
        MemoCommentaire->show();
    }
    const int32_t hauteurFiltres = FFiltres.empty() ? 0 : fls::HauteurLigneFiltre * int32_t(FFiltres.size()) + 5;
    // The list takes what the window's least height leaves.
    const int32_t hauteur = std::max(hauteurListe, 300 - hauteurCommentaire - hauteurFiltres - fls::HauteurPanelBouton);
    int32_t y = hauteurCommentaire;
    ListeSelection->setGeometry(0, y, largeur, hauteur);
    ListeSelection->DisposerComposants();
    y += hauteur;
    if (!FFiltres.empty()) {
        PanelFiltre->setGeometry(0, y, largeur, hauteurFiltres);
        for (TQxSkinCheckBox* c : FFiltres)
            c->resize(largeur - 20, fls::HauteurLigneFiltre);
        PanelFiltre->show();
        y += hauteurFiltres;
    } else {
        PanelFiltre->hide();
    }
    PanelBouton->setGeometry(0, y, largeur, fls::HauteurPanelBouton);
    BtnValider->setGeometry(largeur - 10 - fls::LargeurBouton, 5, fls::LargeurBouton, fls::HauteurBouton);
    BtnAnnuler->setGeometry(BtnValider->x() - 6 - fls::LargeurBouton, 5, fls::LargeurBouton, fls::HauteurBouton);
    y += fls::HauteurPanelBouton;
    SetClientWidth(largeur);
    SetClientHeight(std::max(300, y));
    move(point);
}

TFicheListeSelection* FicheListeSelection() { return fls::Instance.data(); }

int32_t OuvrirListeSelection(const TOuvertureListeSelection& o)
{
    if (!o.Remplir)
        return 2;
    // One window at a time: each opening frees the previous one.
    delete fls::Instance.data();
    fls::Instance = new TFicheListeSelection();
    TFicheListeSelection& f = *fls::Instance;
    f.SetCaption(QString::fromStdString(o.Titre));
    const int32_t lignes = o.Remplir(f);
    f.ListeSelection->Liste()->SetVokOptions(f.ListeSelection->Liste()->VokOptions() | AvecModification);
    f.Dimensionner(lignes, o.Commentaire, o.Point);
    if (!o.AfficherSiVide && lignes == 0) {
        if (o.ListeVide)
            o.ListeVide();
        return 2;
    }
    QPointer<TFicheListeSelection> moi(&f);
    f.setWindowModality(Qt::ApplicationModal);
    f.show();
    f.raise();
    f.activateWindow();
    f.ListeSelection->setFocus(Qt::OtherFocusReason);
    f.EnBoucle = true;
    const bool fini = TournerJusqua([&moi] { return moi.isNull() || moi->ResultatModal() != 0; });
    if (moi.isNull())
        return 2;
    if (!fini)
        f.Fermer(2);
    f.EnBoucle = false;
    const int32_t resultat = f.ResultatModal();
    if (o.Fermeture)
        o.Fermeture(f, resultat);
    // Kept until the next opening, or the program's end.
    RetenirFormulaire(&f);
    return resultat;
}

namespace fic_lst_selection {

const TLigneListeSelection* LigneDeListe(int32_t ligne)
{
    const int32_t i = ligne - 1;
    return i >= 0 && size_t(i) < Lignes.size() ? &Lignes[size_t(i)] : nullptr;
}

// A column title in bold, centred, greyed when the list is disabled.
TRoutineDessinColonne Titre(const char* cle)
{
    return [cle](TVokStringList* liste, int32_t, int32_t, QRect& rect, TListVokDrawState) {
        QPainter* canvas = liste->Canvas();
        if (canvas == nullptr)
            return;
        QFont police = canvas->font();
        police.setBold(true);
        canvas->setFont(police);
        if (!liste->isEnabled())
            canvas->setPen(Qt::gray);
        canvas->drawText(rect, Qt::AlignCenter, TexteTraduit(cle));
    };
}

void RemplirProfesseurs(TFicheListeSelection& f, TServicesChoixProfesseur& choix)
{
    Lignes = ConstruireLignesProfesseurs(choix, Filtres);
    TQxSkinListe& l = *f.ListeSelection;
    l.SupprimerColonnes();
    l.Liste()->SetVokOptions(0);
    const auto cellule = [](int32_t colonne) {
        return [colonne](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState) {
            QPainter* canvas = liste->Canvas();
            const TLigneListeSelection* r = LigneDeListe(ligne - liste->FixedRows() + 1);
            if (canvas == nullptr || r == nullptr)
                return;
            const bool sansNom = r->Nom.empty();
            if (colonne == 0) {
                if (r->Couleur != 0)
                    canvas->setPen(QColor(0xFF, 0, 0));
                canvas->drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                                 sansNom ? TexteTraduit("FicLstSelectionAucun") : QString::fromStdString(r->Nom));
                return;
            }
            if (sansNom)
                return;
            if (colonne == 1) {
                const QImage i = ImageRessource("i+Vert");
                if (r->CausesEchec != 0 && !i.isNull())
                    canvas->drawImage(rect.topLeft() + QPoint(2, 2), i);
                return;
            }
            const int32_t valeurs[] = {0, 0, r->MinutesApport, r->MinutesUtilisees, r->MinutesApport - r->MinutesUtilisees,
                                       r->MinutesHSMax};
            canvas->drawText(rect.adjusted(0, 0, -2, 0), Qt::AlignRight | Qt::AlignVCenter,
                             QString::fromStdString(TOutilDuree::MinutesEnChaine(valeurs[colonne])));
        };
    };
    const std::pair<const char*, int32_t> colonnes[] = {
        {"FiclstSelectionProfesseur", 150}, {"FiclstSelectionI", 20},      {"FiclstSelectionApport", 60},
        {"FiclstSelectionUtilise", 60},     {"FiclstSelectionReste", 60}, {"FiclstSelectionHSMax", 60}};
    const char* noms[] = {"Nom", "CauseEchec", "Apport", "HUtilise", "Reste", "HSMax"};
    for (int32_t c = 0; c < 6; ++c)
        l.AjouterColonne(noms[c], colonnes[c].second, Titre(colonnes[c].first), nullptr, cellule(c), nullptr, "");
    l.SurSelection = [&f](QObject*) { f.BtnValider->setEnabled(f.ListeSelection->NombreLignesSelectionnees() > 0); };
    f.BtnValider->setEnabled(false);
    f.RetirerFiltres();
    const auto actualiser = [&f, &choix] {
        Lignes = ConstruireLignesProfesseurs(choix, Filtres);
        f.ListeSelection->Liste()->ViderSelection();
        f.Dimensionner(int32_t(Lignes.size()), f.MemoCommentaire->text().toStdString(), f.pos());
        f.ListeSelection->Liste()->update();
    };
    f.AjouterFiltre("FicLstSelectionProfesseurDeLaDiscipline", Filtres.Disciplines, choix.DisciplinesRequises.empty(),
                    [actualiser](bool coche) {
                        Filtres.Disciplines = coche;
                        actualiser();
                    });
    f.AjouterFiltre(choix.Matieres.size() < 2 ? "FicLstSelectionProfesseurDeLaMatiere" : "FicLstSelectionProfesseurDesMatieres",
                    Filtres.Matieres, true, [actualiser](bool coche) {
                        Filtres.Matieres = coche;
                        actualiser();
                    });
    f.AjouterFiltre("FicLstSelectionProfesseurLibres", Filtres.Libres, true, [actualiser](bool coche) {
        Filtres.Libres = coche;
        actualiser();
    });
}

int32_t NombreAffichees()
{
    return int32_t(std::count_if(Lignes.begin(), Lignes.end(), [](const TLigneListeSelection& r) { return r.Affichee != 0; }));
}

// The rows sort listed first: row k of the list is row k of the table.
const TLigneListeSelection* LigneAfficheeDeListe(int32_t ligne)
{
    const TLigneListeSelection* r = LigneDeListe(ligne);
    return r != nullptr && r->Affichee != 0 ? r : nullptr;
}

} // namespace fic_lst_selection

bool ExecuterFicheListeSelection(const std::vector<uint32_t>& services, bool propose)
{
    TServicesChoixProfesseur choix = RassemblerServicesChoixProfesseur(services, propose);
    if (!choix.DisciplinesRequises.empty())
        fls::Filtres.Disciplines = true;
    bool donne = false;
    TOuvertureListeSelection o;
    o.Point = QPoint(300, 200);
    o.Titre = TraduireCle("FicLstSelectionSelectionnez");
    o.Commentaire = CommentaireChoixProfesseur(choix);
    o.AfficherSiVide = true;
    o.Remplir = [&choix](TFicheListeSelection& f) {
        fls::RemplirProfesseurs(f, choix);
        return int32_t(fls::Lignes.size());
    };
    o.Fermeture = [&choix, &donne](TFicheListeSelection& f, int32_t resultat) {
        const TLigneListeSelection* r =
            f.ListeSelection->NombreLignesSelectionnees() > 0
                ? fls::LigneDeListe(int32_t(f.ListeSelection->LigneSelectionnee(1)) - f.ListeSelection->Liste()->FixedRows() + 1)
                : nullptr;
        if (resultat == 1 && r != nullptr) {
            if (ModeConsultation()) {
                AfficherMessage(true, TraduireCle("FicLstSelectionConsultation"), std::string(), true, 0,
                                BoutonsMessage::OK, 0);
            } else if (AfficherMessage(true, TraduireCle("FicLstSelection_"), std::string(), true, 0,
                                       BoutonsMessage::Oui | BoutonsMessage::Non, 0) == ResultatMessage::Oui) {
                // The nameless teacher clears the teacher of the services.
                donne = AffecterProfesseurServicesRepartition(choix.Services, r->Nom.empty() ? 0 : r->Article, choix.Propose);
            }
        }
        fls::Lignes.clear();
    };
    OuvrirListeSelection(o);
    return donne;
}

namespace fic_lst_selection {

std::string TexteEleve(uint32_t eleve, bool prenom)
{
    void* h = cadre::Handle(TableEleve);
    if (h == nullptr || eleve == 0)
        return {};
    XiPositionGuard garde(h);
    if (!XiLireArticle(h, eleve))
        return {};
    const auto* e = static_cast<const TEleve*>(h);
    return prenom ? cadre::LireTexte(e, offsetof(TEleve, Prenom), sizeof e->Prenom)
                  : cadre::LireTexte(e, offsetof(TEleve, Nom), sizeof e->Nom);
}

TLigneListeSelection LigneEleve(uint32_t eleve, uint8_t affichee, int32_t ordre)
{
    TLigneListeSelection r;
    r.Article = eleve;
    r.Genre = 1;
    r.Affichee = affichee;
    r.Ordre = ordre;
    return r;
}

// With `retenu`, only the students it keeps, and the class row only when it keeps one.
void AjouterClasse(std::vector<TLigneListeSelection>& lignes, uint32_t classe, uint8_t affichee,
                   const std::vector<uint32_t>& exclus, const std::function<bool(uint32_t)>& retenu = {})
{
    if (classe == 0 || NomClasse(classe).empty() || NombreDElevesDeClasse(classe) == 0)
        return;
    std::vector<uint32_t> eleves;
    ParcourirElevesDeClasse(classe, [&eleves] {
        eleves.push_back(XiNumeroCourant(cadre::Handle(TableEleve)));
        return false;
    });
    std::erase_if(eleves, [&](uint32_t eleve) { return Contient(exclus, eleve) || (retenu && !retenu(eleve)); });
    if (retenu && eleves.empty())
        return;
    const int32_t ordre = int32_t(PositionDeRessource(2, classe)) * 1000;
    TLigneListeSelection ligne;
    ligne.Article = classe;
    ligne.Genre = 2;
    ligne.Affichee = 1;
    ligne.Ordre = ordre;
    lignes.push_back(ligne);
    for (uint32_t eleve : eleves)
        lignes.push_back(LigneEleve(eleve, affichee, ordre));
}

void AjouterElevesSansClasse(std::vector<TLigneListeSelection>& lignes)
{
    cadre::Parcourir(TableEleve, 0, [&lignes] {
        const uint32_t eleve = XiNumeroCourant(cadre::Handle(TableEleve));
        if (ClasseDeEleve(eleve) == 0)
            lignes.push_back(LigneEleve(eleve, 1, 0));
        return false;
    });
}

} // namespace fic_lst_selection

void CalculerClesListeSelection(std::vector<TLigneListeSelection>& lignes)
{
    for (TLigneListeSelection& r : lignes) {
        if (r.Genre != 1)
            continue;
        // An empty name sorts last in its class.
        r.Cle1 = fls::TexteEleve(r.Article, false).substr(0, 40);
        r.Cle2 = fls::TexteEleve(r.Article, true).substr(0, 40);
        if (r.Cle1.empty())
            r.Cle1 = "zzzz";
        if (r.Cle2.empty())
            r.Cle2 = "zzzz";
    }
    const auto comparer = [](const std::string& a, const std::string& b) {
        return QString::fromStdString(a).toLower().localeAwareCompare(QString::fromStdString(b).toLower());
    };
    std::stable_sort(lignes.begin(), lignes.end(), [&comparer](const TLigneListeSelection& a, const TLigneListeSelection& b) {
        if (a.Affichee != b.Affichee)
            return a.Affichee > b.Affichee;
        if (a.Ordre != b.Ordre)
            return a.Ordre < b.Ordre;
        if (const int c = comparer(a.Cle1, b.Cle1); c != 0)
            return c < 0;
        if (const int c = comparer(a.Cle2, b.Cle2); c != 0)
            return c < 0;
        if (a.Genre != b.Genre)
            return a.Genre > b.Genre;
        return a.Article < b.Article;
    });
}

std::vector<TLigneListeSelection> ConstruireArbreEleves(uint8_t genre, uint32_t ressource, bool sansClasse,
                                                        const TFiltresListeSelection& filtres)
{
    std::vector<TLigneListeSelection> lignes;
    if (sansClasse && filtres.ElevesSansClasse)
        fls::AjouterElevesSansClasse(lignes);
    if (genre == 3 && ressource != 0) {
        // A part: its class unfolded, less the part's students (and those of its partition's parts).
        std::vector<uint32_t> exclus;
        const auto retenir = [&exclus] {
            fls::Inserer(exclus, XiNumeroCourant(cadre::Handle(TableEleve)));
            return false;
        };
        std::vector<uint32_t> parties{ressource};
        if (filtres.HorsPartition && PartitionDePartie(ressource) != 0)
            ParcourirPartiesDePartition(PartitionDePartie(ressource), [&parties] {
                parties.push_back(XiNumeroCourant(cadre::Handle(TablePartieDeClasse)));
                return false;
            });
        for (uint32_t partie : parties)
            ParcourirElevesDePartie(partie, retenir);
        fls::AjouterClasse(lignes, ClasseDePartie(ressource), 1, exclus);
    } else {
        cadre::Parcourir(TableClasse, 0, [&] {
            const uint32_t classe = XiNumeroCourant(cadre::Handle(TableClasse));
            if (ressource == 0 || classe != ressource)
                fls::AjouterClasse(lignes, classe, 0, {});
            return false;
        });
    }
    CalculerClesListeSelection(lignes);
    return lignes;
}

std::vector<TLigneListeSelection> ConstruireArbreElevesRencontre(uint32_t classe, const std::vector<uint32_t>& professeurs,
                                                                 uint32_t session)
{
    std::vector<TLigneListeSelection> lignes;
    fls::AjouterElevesSansClasse(lignes);
    const auto rencontre = [&professeurs, session](uint32_t eleve) {
        const std::vector<uint32_t> siens = ProfesseursDeEleveDansSession(eleve, session);
        return std::any_of(professeurs.begin(), professeurs.end(),
                           [&siens](uint32_t p) { return std::binary_search(siens.begin(), siens.end(), p); });
    };
    if (classe != 0)
        fls::AjouterClasse(lignes, classe, 0, {}, rencontre);
    else
        cadre::Parcourir(TableClasse, 0, [&] {
            fls::AjouterClasse(lignes, XiNumeroCourant(cadre::Handle(TableClasse)), 0, {}, rencontre);
            return false;
        });
    CalculerClesListeSelection(lignes);
    return lignes;
}

namespace fic_lst_selection {

// A class row folds or unfolds its students and empties the selection; a student enables validation.
void SelectionEleves(TFicheListeSelection& f)
{
    TQxSkinListe& l = *f.ListeSelection;
    f.BtnValider->setEnabled(false);
    if (l.NombreLignesSelectionnees() == 0)
        return;
    const int32_t fixes = l.Liste()->FixedRows();
    for (int32_t i = 1; i <= l.NombreLignesSelectionnees(); ++i) {
        const TLigneListeSelection* r = LigneAfficheeDeListe(int32_t(l.LigneSelectionnee(i)) - fixes + 1);
        if (r == nullptr || r->Genre != 2)
            continue;
        const int32_t classe = r->Ordre / 1000;
        const bool deplie = std::any_of(Lignes.begin(), Lignes.end(), [classe](const TLigneListeSelection& e) {
            return e.Genre == 1 && e.Ordre / 1000 == classe && e.Affichee != 0;
        });
        for (TLigneListeSelection& e : Lignes)
            if (e.Genre == 1 && e.Ordre / 1000 == classe)
                e.Affichee = deplie ? 0 : 1;
        CalculerClesListeSelection(Lignes);
        l.Liste()->ViderSelection();
        l.SetRowCount(NombreAffichees() + fixes);
        l.Liste()->update();
        return;
    }
    f.BtnValider->setEnabled(true);
}

// The columns and routines of a students' tree, its rows built; no filter yet.
void PreparerListeEleves(TFicheListeSelection& f)
{
    TQxSkinListe& l = *f.ListeSelection;
    l.SupprimerColonnes();
    l.Liste()->SetVokOptions(AvecMultiSelec);
    const auto cellule = [](bool prenom) {
        return [prenom](TVokStringList* liste, int32_t, int32_t ligne, QRect& rect, TListVokDrawState etat) {
            QPainter* canvas = liste->Canvas();
            const TLigneListeSelection* r = LigneAfficheeDeListe(ligne - liste->FixedRows() + 1);
            if (canvas == nullptr || r == nullptr)
                return;
            // A class row: the skin's second colour, in black, its name in the first column only.
            if (r->Genre == 2) {
                TJeuxCouleurs jeu;
                TQxSkinListe::JeuCouleursListe(liste, jeu);
                canvas->fillRect(rect, QCouleur(jeu.Couleurs[2]));
                canvas->setPen(Qt::black);
                if (prenom)
                    return;
            }
            // A student of no class is red, unless selected.
            if (r->Genre == 1 && r->Ordre == 0 && (etat & gdSelected) == 0)
                canvas->setPen(QColor(0xFF, 0, 0));
            const std::string texte = r->Genre == 2 ? NomClasse(r->Article) : TexteEleve(r->Article, prenom);
            canvas->drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, QString::fromStdString(texte));
        };
    };
    l.AjouterColonne("Nom", 150, Titre("WinConstNom"), nullptr, cellule(false), nullptr, "");
    l.AjouterColonne("Prenom", 150, Titre("FiclstSelectionPrenom"), nullptr, cellule(true), nullptr, "");
    l.SurSelection = [&f](QObject*) { SelectionEleves(f); };
    f.ModeEleves = true;
    f.BtnValider->setEnabled(false);
    f.RetirerFiltres();
}

// The students' tree for the students window: its rows, columns and, in the data workgroup, its filters.
int32_t RemplirEleves(TFicheListeSelection& f, uint8_t genre, uint32_t ressource)
{
    // The in-place command's flag is set while the rows are built, then put back as it was.
    const TRoutineDeListeGardee drapeau;
    const bool donnees = EtatAffRessource().GroupeDeTravail == GroupeDeTravailAff::EmploiDuTemps;
    const auto construire = [genre, ressource, donnees] {
        Lignes = ConstruireArbreEleves(genre, ressource, donnees, Filtres);
    };
    construire();
    PreparerListeEleves(f);
    if (donnees) {
        const auto actualiser = [&f, construire] {
            construire();
            f.ListeSelection->Liste()->ViderSelection();
            f.BtnValider->setEnabled(false);
            f.Dimensionner(NombreAffichees(), std::string(), f.pos());
            f.ListeSelection->Liste()->update();
        };
        f.AjouterFiltre("FicLstSelectionAfficheEleveSansClasse", Filtres.ElevesSansClasse, true, [actualiser](bool coche) {
            Filtres.ElevesSansClasse = coche;
            actualiser();
        });
        if (genre == 3)
            f.AjouterFiltre("FicLstSelectionNePasAfficheElevePartition", Filtres.HorsPartition, true,
                            [actualiser](bool coche) {
                                Filtres.HorsPartition = coche;
                                actualiser();
                            });
    }
    return NombreAffichees();
}

// Opens a students' tree: the students of the chosen rows, none when cancelled.
std::vector<uint32_t> ChoisirDansArbre(TOuvertureListeSelection& o)
{
    std::vector<uint32_t> choisis;
    o.Fermeture = [&choisis](TFicheListeSelection& f, int32_t resultat) {
        if (resultat != 1)
            return;
        const TQxSkinListe& l = *f.ListeSelection;
        for (int32_t i = 1; i <= l.NombreLignesSelectionnees(); ++i)
            if (const TLigneListeSelection* r = LigneAfficheeDeListe(int32_t(l.LigneSelectionnee(i)) - l.Liste()->FixedRows() + 1);
                r != nullptr && r->Genre == 1)
                choisis.push_back(r->Article);
    };
    OuvrirListeSelection(o);
    Lignes.clear();
    return choisis;
}

} // namespace fic_lst_selection

std::vector<uint32_t> ExecuterFicheListeSelection(QPoint point, const std::string& titre, uint8_t genre, uint32_t ressource)
{
    TOuvertureListeSelection o;
    o.Point = point;
    o.Titre = titre;
    o.Remplir = [genre, ressource](TFicheListeSelection& f) { return fls::RemplirEleves(f, genre, ressource); };
    return fls::ChoisirDansArbre(o);
}

std::vector<uint32_t> ChoisirElevesRencontre(uint32_t classe)
{
    const TSelectionsAffichage selections = SelectionsAffichage();
    const uint32_t session = SessionRencontreCourante();
    TOuvertureListeSelection o;
    o.Point = QPoint(300, 200);
    o.Titre = TraduireCle("FicLstSelectionSelectionnez");
    o.Remplir = [&](TFicheListeSelection& f) {
        const TRoutineDeListeGardee drapeau;
        fls::Lignes = ConstruireArbreElevesRencontre(classe, selections.Professeurs, session);
        fls::PreparerListeEleves(f);
        return fls::NombreAffichees();
    };
    o.ListeVide = [classe] {
        const std::string texte = classe != 0
                                      ? TraduireCle("WinAffRencontreLesProfesseursRencontrentClasse") + " " + NomClasse(classe)
                                      : TraduireCle("WinAffRencontreLesProfesseursRencontrentToutesClasse");
        AfficherMessage(true, texte, TraduireCle("WinAffRencontreCreationImpossible"), uint8_t(0), BoutonsMessage::OK,
                        nullptr, 0, 0, 0, true);
    };
    return fls::ChoisirDansArbre(o);
}

void InscrireFicLstSelection()
{
    VOK_UNITE_INSCRITE();
    CrochetsDeLaFicheAffEleves().ChoisirEleves = [](QPoint point, const std::string& titre, uint8_t genre,
                                                     uint32_t ressource) {
        return ExecuterFicheListeSelection(point, titre, genre, ressource);
    };
    CrochetsDesDialoguesRencontres().ChoisirEleves = [](std::vector<uint32_t>& eleves) {
        eleves = ChoisirElevesRencontre(0);
        return !eleves.empty();
    };
}
