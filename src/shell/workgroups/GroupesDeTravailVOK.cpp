/*
 * Manages the tree of workgroups, tabs and displays: which are offered, which is current, and
 * which colours they use. Activating an object records the selection, while building what is shown
 * is handed to the composition owned by the root. After an opening, the update runs the rules of
 * the tree, then closes from the bottom up the branches that have nothing to offer. Colour sets
 * and the grey mode are written to and read from XML. The last function installs the hooks through
 * which lists, grids, exports and loading reach the current display; they look up the registered
 * root when called.
 */
#include "shell/workgroups/GroupesDeTravailVOK.h"
#include "framework/base/Crochets.h"

#include "controls/forms/QxSkinForm.h"
#include "controls/lists/QxSkinListe.h"
#include "controls/lists/VclListe.h"
#include "controls/edits/Saisies.h"
#include "controls/gfx/ImagesRessources.h"
#include "controls/gfx/SkinData.h"
#include "framework/base/ChaineUnicode.h"
#include "framework/base/ErreurStatut.h"
#include "framework/files/UtilitaireXML.h"
#include "framework/base/Dictionnaire.h"
#include "datafile/ApresChargement.h"
#include "datafile/CadreTables.h"
#include "datafile/OuvertureBase.h"
#include "exchange/colonnes/ExportsServices.h"
#include "controls/lists/QxControleCollectionAffichage.h"
#include "controls/lists/QxControleOngletsEtAffichages.h"
#include "shell/workgroups/AffichagesApplication.h"
#include "shell/workgroups/ArborescencesGroupes.h"
#include "shell/workgroups/DureesCours.h"
#include "shell/workgroups/MenusFamilles.h"
#include "model/courses/CrochetsOperationsCours.h"
#include "placement/model/CrochetsPlacement.h"
#include "grid/Blocs.h"
#include "grid/FicheAffGrilleZoom.h"
#include "grid/GrilleZoom.h"
#include "controls/lists/WinAffichage.h"
#include "placement/ui/FicCrsNP.h"
#include "model/calendar/Periodes.h"
#include "model/records/Calendriers.h"
#include "model/courses/DomaineAffichage.h"
#include "lists/WinColon.h"
#include "meetings/WinSessionRencontre.h"
#include "model/records/WinAffRessource.h"
#include "settings/InfosBase.h"
#include "shell/workgroups/CompositionAffichage.h"
#include "controls/lists/FormAffichageVOK.h"

#include <QtGui/QImage>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

// Zero until a workgroup is selected, as the description table numbers them from 1. The column
// hook reads it to choose the lists' columns.
uint8_t NumeroGroupeDeTravailCourant = 0;
// 255 stands for no kind; a tab carrying that value leaves this variable unchanged.
uint8_t GenreOngletCourant = 255;

namespace {

// Not owned. The root's destructor clears it, but only if it still points at that root.
TGroupesDeTravailVOK* GGroupes = nullptr;

} // namespace

TGroupesDeTravailVOK* GroupesDeTravailVOK()
{
    return GGroupes;
}

void FixerGroupesDeTravailVOK(TGroupesDeTravailVOK* groupes)
{
    GGroupes = groupes;
}

CrochetsApplicationGroupes& CrochetsDeLApplicationGroupes()
{
    // Created on first use, so it can be filled before the other globals are ready. Its hooks
    // start empty, which is why callers test them first.
    static CrochetsApplicationGroupes crochets;
    return crochets;
}

// ---- workgroup ------------------------------------------------------------------------------------------

TGroupeDeTravailVOK::TGroupeDeTravailVOK(TGroupesDeTravailVOK* groupes, const std::string& identifiant)
    : TGroupeDeTravail(groupes, identifiant)
{
    // The three levels of the tree install this same check, so a click on a workgroup, a tab or a
    // display is refused when it only ends an open entry.
    OnAvantActivation = &TGroupesDeTravailVOK::PeutChanger;
}

TGroupesDeTravailVOK* TGroupeDeTravailVOK::Groupes() const
{
    return dynamic_cast<TGroupesDeTravailVOK*>(Collection());
}

TJeuxCouleurs TGroupeDeTravailVOK::JeuxCouleurs() const
{
    // Grey mode hides the workgroup's own set without changing it, so leaving grey mode brings the
    // set back.
    const TGroupesDeTravailVOK* groupes = Groupes();
    return groupes != nullptr && groupes->AffichageEnGris ? JeuCouleursParDefaut() : FPropres;
}

void TGroupeDeTravailVOK::FixerJeuxCouleurs(const TJeuxCouleurs& jeu)
{
    // A choice made in grey mode is dropped, not stored for later; ForcerJeuxCouleurs is the way
    // round this test.
    const TGroupesDeTravailVOK* groupes = Groupes();
    if (groupes == nullptr || !groupes->AffichageEnGris)
        ForcerJeuxCouleurs(jeu);
}

void TGroupeDeTravailVOK::ForcerJeuxCouleurs(const TJeuxCouleurs& jeu)
{
    FPropres = jeu;
    TGroupeDeTravail::FixerJeuxCouleurs(jeu);
}

void TGroupeDeTravailVOK::FixerJeuxCouleursParDefaut(const TJeuxCouleurs& jeu)
{
    // The default is stored even in grey mode, where the next call then leaves the current set
    // alone.
    JeuxCouleursParDefaut = jeu;
    FixerJeuxCouleurs(jeu);
}

TErreurStatut* TGroupeDeTravailVOK::LireXML(TNoeudXML element)
{
    TNoeudXML jeuXML = element.Fils("JEUCOULEURS");
    // A missing colour element is an error handed to the caller, who must delete it; null means
    // success. An unrecognised set, by contrast, counts as success and keeps the current colours.
    if (!jeuXML)
        return new TErreurStatut("XML PARAM Noeud Jeux de couleur de Groupe de travail introuvable", 8);
    // Starting from the current set gives a value to the colours that the element does not name.
    TJeuxCouleurs jeu = FPropres;
    if (TErreurStatut* erreur = LireJeuxCouleursXML(jeuXML, jeu)) {
        delete erreur;  // an unknown set is ignored
        return nullptr;
    }
    // Its own set, even under the grey display: read back as it was written.
    ForcerJeuxCouleurs(jeu);
    return nullptr;
}

TErreurStatut* TGroupeDeTravailVOK::EcrireXML(TNoeudXML parent) const
{
    TNoeudXML noeud;
    if (TErreurStatut* erreur = TUtilitaireXML::AjouterNoeud(parent, "GROUPEDETRAVAIL", noeud))
        return erreur;
    if (TErreurStatut* erreur = TUtilitaireXML::AjouterAttribut(noeud, "ID", Identifiant()))
        return erreur;
    // Writes the workgroup's own set and not JeuxCouleurs(), which would save the default colours
    // over it in grey mode.
    return EcrireJeuxCouleursXML(noeud, "JEUCOULEURS", FPropres);
}

// ---- tab and display -----------------------------------------------------------------------------------

TOngletVOK::TOngletVOK(TGroupeDeTravailVOK* groupe, const std::string& identifiant)
    : TOnglet(groupe != nullptr ? groupe->SousObjets() : nullptr, identifiant)
{
    OnAvantActivation = &TGroupesDeTravailVOK::PeutChanger;
}

void TOngletVOK::ActiverGenre(bool activer) const
{
    // Deactivation does not reset the kind: the last one stays until another tab with a kind is
    // activated.
    if (activer && Genre != 255)
        GenreOngletCourant = Genre;
}

void TOngletVOK::SelectionnerMemeNature()
{
    TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
    const TAffichageVOK* courant = groupes != nullptr ? groupes->AffichageCourant() : nullptr;
    // Nature 0 means that the current display has no counterpart to look for. The tab then keeps
    // its own current display, as it does when no display shares the nature.
    if (courant == nullptr || courant->Nature == 0 || Affichages() == nullptr)
        return;
    for (int32_t i = 0; i < Affichages()->Nombre(); ++i)
        if (auto* affichage = dynamic_cast<TAffichageVOK*>(Affichages()->Element(i));
            affichage != nullptr && affichage->Nature == courant->Nature) {
            affichage->Activer(false, false);
            return;
        }
}

TAffichageVOK::TAffichageVOK(TOngletVOK* onglet, const std::string& identifiant)
    : TAffichage(onglet != nullptr ? onglet->SousObjets() : nullptr, identifiant, false)
{
    OnAvantActivation = &TGroupesDeTravailVOK::PeutChanger;
}

std::string TAffichageVOK::ClasseFicheConstruite() const
{
    // Empty when the form's class is not registered. The tree update uses this to disable the
    // display, and the composition passes the same name to the class factory, so both agree on
    // what can be built.
    return ClasseAffichageInscrite(ClasseFiche) ? ClasseFiche : std::string();
}

TOngletVOK* TAffichageVOK::OngletVOK() const
{
    return dynamic_cast<TOngletVOK*>(Onglet());
}

TGroupeDeTravailVOK* TAffichageVOK::GroupeDeTravailVOK() const
{
    return dynamic_cast<TGroupeDeTravailVOK*>(GroupeDeTravail());
}

// ---- the workgroups -------------------------------------------------------------------------------------

namespace {

const TJeuxCouleurs& JeuNomme(const char* nom)
{
    for (const TJeuxCouleurs& jeu : JeuxCouleursPredefinis())
        if (jeu.Nom == nom)
            return jeu;
    // An unknown colour set name falls back to the default set.
    return JeuCouleursParDefaut();
}

// Titles are translation keys; where they are null the identifier serves as the title.
struct TDescriptionGroupe {
    const char* Id;
    uint8_t Numero;
    const char* Jeu;
    const char* Titre;
    const char* TitreCourt;
};

// The strip's order. The GEP workgroup's titles are its update routine's.
constexpr TDescriptionGroupe DescriptionsGroupes[] = {
    {"PREV", 1, "Olive", "WinMenusStructureEtTRMD", "WinMenusStructureEtTRMDCourt"},
    {"PREP", 2, "Chocolat", "WinMenusPreparation", "WinMenusPreparationCourt"},
    {"VOK", 3, "Caramel", "WinMenusDonnees", "WinMenusDonneesCourt"},
    {"SERV", 4, "Givré", "WinMenusServicesEtVS", "WinMenusServicesEtVSCourt"},
    {"GEP", 5, "Tomette", nullptr, nullptr},
    {"ABS", 6, "Violette", "WinMenusAbsences", "WinMenusAbsencesCourt"},
    {"CONS", 7, "Menthe", "WinMenusConseils", "WinMenusConseilsCourt"},
    {"RENC", 8, "Iris", "WinMenusRencontres", "WinMenusRencontresCourt"},
    {"COUR", 9, "Fraise", "WinGroupeDeTravailCourrierNom", "WinGroupeDeTravailCourrierNomCourt"},
};

// The workgroup of that id with its tree.
TGroupeDeTravailVOK* CreerGroupeAvecArborescence(TGroupesDeTravailVOK* groupes, const std::string& id)
{
    if (id == "PREV")
        return new TGroupeDeTravailPrevision(groupes, id);
    if (id == "PREP")
        return new TGroupeDeTravailPreparation(groupes, id);
    if (id == "VOK")
        return new TGroupeDeTravailDonnee(groupes, id);
    if (id == "SERV")
        return new TGroupeDeTravailService(groupes, id);
    if (id == "GEP")
        return new TGroupeDeTravailGEP(groupes, id);
    if (id == "ABS")
        return new TGroupeDeTravailAbsence(groupes, id);
    if (id == "CONS")
        return new TGroupeDeTravailConseil(groupes, id);
    if (id == "RENC")
        return new TGroupeDeTravailRencontre(groupes, id);
    if (id == "COUR")
        return new TGroupeDeTravailCourrier(groupes, id);
    // With null, CreerGroupesDeTravail makes a plain workgroup instead. Otherwise it uses the
    // pointer only as a sign of success and does not keep it.
    return nullptr;
}

// What the strips show of each object: its two flags and its titles.
using TEtatObjet = std::tuple<bool, bool, std::string, std::string>;

// Flattens the tree depth first, a parent before its children. Two snapshots of an unchanged
// structure therefore line up entry by entry, and comparing the vectors is enough to detect a
// change.
void Instantane(const TCollectionAffichage* collection, std::vector<TEtatObjet>& drapeaux)
{
    if (collection == nullptr)
        return;
    for (int32_t i = 0; i < collection->Nombre(); ++i) {
        const TObjetAffichage* objet = collection->Element(i);
        drapeaux.emplace_back(objet->Visible, objet->Actif, objet->Libelle, objet->LibelleCourt);
        Instantane(objet->SousObjets(), drapeaux);
    }
}

// Objects without rule keep both flags true: put them back before the rules run, since the pass after
// them may have disabled one for want of an enabled child.
void RetablirSansRegle(TCollectionAffichage* collection)
{
    if (collection == nullptr)
        return;
    for (int32_t i = 0; i < collection->Nombre(); ++i) {
        TObjetAffichage* objet = collection->Element(i);
        if (!objet->OnMiseAJour) {
            objet->Visible = true;
            objet->Actif = true;
        }
        RetablirSansRegle(objet->SousObjets());
    }
}

// Looks only at direct children, so their own flags must be final first: displays before tabs,
// tabs before workgroups.
bool AUnEnfantAccessible(const TObjetAffichage* objet)
{
    const TCollectionAffichage* enfants = objet->SousObjets();
    if (enfants == nullptr)
        return false;
    for (int32_t i = 0; i < enfants->Nombre(); ++i)
        if (enfants->Element(i)->Visible && enfants->Element(i)->Actif)
            return true;
    return false;
}

} // namespace

// The composition receives this object before it is fully built; that works because its
// constructor only stores the pointer.
TGroupesDeTravailVOK::TGroupesDeTravailVOK()
    : FComposition(std::make_unique<TCompositionAffichage>(this)), FJeuxCouleursFenetre(JeuCouleursParDefaut())
{
}

TGroupesDeTravailVOK::~TGroupesDeTravailVOK()
{
    // The composition's form may still name a display of the tree.
    FComposition.reset();
    // Another root may have been registered since; it must stay in place.
    if (GGroupes == this)
        GGroupes = nullptr;
}

void DecrireGroupeDeTravail(TGroupeDeTravailVOK* groupe, bool titres)
{
    // An identifier that is not in the table leaves the workgroup as it was.
    for (const TDescriptionGroupe& d : DescriptionsGroupes) {
        if (groupe->Identifiant() != d.Id)
            continue;
        groupe->FixerJeuxCouleursParDefaut(JeuNomme(d.Jeu));
        // Without `titres` the existing titles are kept, while colours, number and selection
        // handler are still set.
        if (titres) {
            groupe->Libelle = d.Titre != nullptr ? TraduireCle(d.Titre) : d.Id;
            groupe->LibelleCourt = d.TitreCourt != nullptr ? TraduireCle(d.TitreCourt) : d.Id;
        }
        groupe->Numero = d.Numero;
        groupe->OnActivation = SurSelectionGroupeDeTravail;
        return;
    }
}

void TGroupesDeTravailVOK::CreerGroupesDeTravail(bool avecArborescences)
{
    for (const TDescriptionGroupe& d : DescriptionsGroupes) {
        // Makes repeated calls harmless: workgroups already present are kept with their state.
        if (ParNom(d.Id) != nullptr)
            continue;
        // A workgroup created with its tree is not described here; only the plain one below is.
        if (avecArborescences && CreerGroupeAvecArborescence(this, d.Id) != nullptr)
            continue;
        auto* groupe = new TGroupeDeTravailVOK(this, d.Id);
        DecrireGroupeDeTravail(groupe, true);
    }
}

void TGroupesDeTravailVOK::FixerJeuxCouleursFenetre(const TJeuxCouleurs& jeu)
{
    // The set is remembered even when no skin is available to receive it.
    FJeuxCouleursFenetre = jeu;
    if (const auto& skinFiches = CrochetsDeLApplicationGroupes().SkinFiches)
        if (TQxbsSkinData* skin = skinFiches())
            skin->SetSkinJeuxCouleurs(jeu);
}

TGroupeDeTravailVOK* TGroupesDeTravailVOK::GroupeVOK(const std::string& identifiant) const
{
    return dynamic_cast<TGroupeDeTravailVOK*>(ParNom(identifiant));
}

// Returns the first workgroup with that number, or null. Objects of another class are passed over.
TGroupeDeTravailVOK* TGroupesDeTravailVOK::GroupeVOKParNumero(uint8_t numero) const
{
    for (int32_t i = 0; i < Nombre(); ++i)
        if (auto* groupe = dynamic_cast<TGroupeDeTravailVOK*>(Element(i)); groupe != nullptr && groupe->Numero == numero)
            return groupe;
    return nullptr;
}

QImage* TGroupesDeTravailVOK::ImageAffichage(const std::string& nom)
{
    for (auto& [cle, image] : FImages)
        if (cle == nom)
            return image.get();
    // The images sit behind unique_ptr, so pointers already returned stay valid when the vector
    // grows and moves its elements. The result of the load is kept whatever it is, and a name is
    // loaded once.
    FImages.emplace_back(nom, std::make_unique<QImage>(ChargerImageRessource(TClasseGraphique::Png, nom)));
    return FImages.back().second.get();
}

void TGroupesDeTravailVOK::MettreAJourArborescence(bool& change)
{
    // This form of the call updates the tree as if no base were loaded.
    MettreAJourArborescence(change, false);
}

TContexteMAJArborescence ContexteArborescenceCourant(bool baseChargee)
{
    TContexteMAJArborescence c;
    c.BaseChargee = baseChargee;
    // The base's settings are read only once a base is loaded; the short-circuit protects that
    // access.
    c.GestionEleves = baseChargee && InfosBase().GestionEleves;
    const auto& preference = CrochetsDesGroupesDeTravail().AfficherOngletRepartition;
    // An absent preference hook counts as a refusal.
    c.OngletRepartition = preference && preference();
    c.Consultation = ModeConsultation();
    const auto& droitsCourants = CrochetsDeLApplicationGroupes().DroitsConsultationCourants;
    // Without the hook the rights are those of a default-constructed value.
    const DroitsConsultation droits = droitsCourants ? droitsCourants() : DroitsConsultation{};
    c.DonneesPersoProfesseurs = droits.DonneesPersoProfesseurs;
    c.DonneesPersoEleves = droits.DonneesPersoEleves;
    c.AbsencesSemaine = droits.AccesAbsences;
    c.AbsencesParProfesseur = droits.AbsencesParProfesseur;
    c.StructuresTRMD = droits.AccesStructuresTRMD;
    c.Conseils = droits.AccesConseils;
    c.Rencontres = droits.AccesRencontres;
    c.Services = droits.AccesServices;
    c.VSProfesseurs = droits.AccesVSProfesseurs;
    c.CourrierSMS = droits.AccesCourrierSMS;
    return c;
}

void TGroupesDeTravailVOK::MettreAJourArborescence(bool& change, bool baseChargee)
{
    MettreAJourArborescence(change, ContexteArborescenceCourant(baseChargee));
}

void TGroupesDeTravailVOK::MettreAJourArborescence(bool& change, const TContexteMAJArborescence& contexteDonne)
{
    std::vector<TEtatObjet> avant;
    // Taken before the flags are reset, so that an object switched on here and off again below
    // does not count as a change.
    Instantane(this, avant);
    RetablirSansRegle(this);
    // A local copy, because the rules receive a pointer to a modifiable context and the caller's
    // is const.
    TContexteMAJArborescence contexte = contexteDonne;
    // The answer of the rules alone is not used: the passes below can still alter flags, so only
    // the comparison of the two snapshots decides.
    bool changeModele = false;
    MettreAJour(&contexte, changeModele);

    // A display that cannot be built is not offered, nor a tab or workgroup with nothing to offer.
    for (int32_t g = 0; g < Nombre(); ++g) {
        // The work goes from the inside out. If the first of two displays has no registered form,
        // it is disabled and the second becomes current; if neither has one, the tab is disabled,
        // and a workgroup with no other usable tab follows.
        TObjetAffichage* groupe = Element(g);
        TCollectionAffichage* onglets = groupe->SousObjets();
        for (int32_t o = 0; onglets != nullptr && o < onglets->Nombre(); ++o) {
            TObjetAffichage* onglet = onglets->Element(o);
            TCollectionAffichage* affichages = onglet->SousObjets();
            for (int32_t a = 0; affichages != nullptr && a < affichages->Nombre(); ++a)
                if (auto* affichage = dynamic_cast<TAffichageVOK*>(affichages->Element(a));
                    affichage != nullptr && affichage->ClasseFicheConstruite().empty())
                    affichage->Actif = false;
            // The tab opens on its current display: one not offered gives way to the first that is.
            if (TObjetAffichage* courant = affichages != nullptr ? affichages->Courant() : nullptr;
                courant != nullptr && (!courant->Visible || !courant->Actif))
                for (int32_t a = 0; a < affichages->Nombre(); ++a)
                    if (TObjetAffichage* autre = affichages->Element(a); autre->Visible && autre->Actif) {
                        // Changes which display the tab would open without activating it, so the
                        // one on screen is not touched. If none is available, the current one
                        // stays and the tab is disabled just below.
                        affichages->FixerCourant(autre);
                        break;
                    }
            // A tab without any display is disabled too. This comes after the display loop, whose
            // flags it reads.
            if (!AUnEnfantAccessible(onglet))
                onglet->Actif = false;
        }
        // The workgroup opens on its current tab: one with nothing to offer gives way to the first that has.
        if (TObjetAffichage* courant = onglets != nullptr ? onglets->Courant() : nullptr;
            courant != nullptr && (!courant->Visible || !courant->Actif))
            for (int32_t o = 0; o < onglets->Nombre(); ++o)
                if (TObjetAffichage* autre = onglets->Element(o); autre->Visible && autre->Actif) {
                    onglets->FixerCourant(autre);
                    break;
                }
        if (!AUnEnfantAccessible(groupe))
            groupe->Actif = false;
    }

    std::vector<TEtatObjet> apres;
    Instantane(this, apres);
    // The argument is overwritten, not accumulated: a caller collecting several updates must
    // combine the results itself.
    change = apres != avant;
}

TAffichageVOK* TGroupesDeTravailVOK::AffichageCourant() const
{
    // unique_ptr::reset() clears the pointer before it deletes, so calls that come back here while
    // the composition is being destroyed find no current display. The forwarding methods below
    // make the same test.
    return FComposition ? FComposition->AffichageCourant() : nullptr;
}

TFormAffichageVOK* TGroupesDeTravailVOK::FicheAffichageCourante() const
{
    return FComposition ? FComposition->FicheCourante() : nullptr;
}

void TGroupesDeTravailVOK::ChangerAffichage(TAffichageVOK* affichage, QWidget* hote)
{
    if (FComposition)
        FComposition->ChangerAffichage(affichage, hote);
}

bool TGroupesDeTravailVOK::EstAffichageDisponible(const std::string& groupe, const std::string& onglet,
                                                  const std::string& affichage) const
{
    return FComposition && FComposition->EstDisponible(groupe, onglet, affichage);
}

uint8_t TGroupesDeTravailVOK::SelectionnerAffichage(const std::string& groupe, const std::string& onglet, bool forcer,
                                                    const std::string& affichage)
{
    return FComposition ? FComposition->Selectionner(groupe, onglet, forcer, affichage) : 0;
}

void TGroupesDeTravailVOK::ReplacerAffichage()
{
    if (FComposition)
        FComposition->Placer();
}

void TGroupesDeTravailVOK::ActualiserAffichage(int32_t argument)
{
    if (FComposition)
        FComposition->Actualiser(argument);
}

namespace {

// Paths compare as the model names them, case counting.
std::string CheminCourant(const TAffichageVOK* affichage)
{
    return affichage != nullptr ? affichage->Chemin() : std::string();
}

} // namespace

bool TGroupesDeTravailVOK::EstGroupeCourant(const std::string& groupe) const
{
    // The reference is the display the composition built, which can differ from the object
    // selected in the strips.
    const TAffichageVOK* courant = AffichageCourant();
    return courant != nullptr && courant->NomGroupeDeTravail() == groupe;
}

bool TGroupesDeTravailVOK::EstOngletCourant(const std::string& groupe, const std::string& onglet) const
{
    const TAffichageVOK* courant = AffichageCourant();
    // The full path is compared, so a tab with the same name in another workgroup does not match.
    return courant != nullptr && courant->CheminOnglet() == JoindreNoms(groupe, onglet);
}

bool TGroupesDeTravailVOK::EstAffichageCourant(const std::string& groupe, const std::string& onglet,
                                               const std::string& affichage) const
{
    const TAffichageVOK* courant = AffichageCourant();
    return courant != nullptr && CheminCourant(courant) == CheminAffichage(groupe, onglet, affichage);
}

std::string TGroupesDeTravailVOK::OngletDeGenre(const std::string& groupe, uint8_t genre) const
{
    const TGroupeDeTravail* g = GroupeParNom(groupe);
    const TOnglets* onglets = g != nullptr ? g->Onglets() : nullptr;
    // The first tab of that kind in strip order is returned, whether or not it is visible and
    // enabled. An empty string means that none was found.
    for (int32_t i = 0; onglets != nullptr && i < onglets->Nombre(); ++i)
        if (auto* onglet = dynamic_cast<TOngletVOK*>(onglets->Element(i)); onglet != nullptr && onglet->Genre == genre)
            return onglet->Identifiant();
    return {};
}

void TGroupesDeTravailVOK::PeutChanger(TObjetAffichage*, bool, bool& accepte)
{
    // True when an entry was open: this click only ends it.
    accepte = !TerminerSaisieEnCours(true);
}

// ---- settings element -----------------------------------------------------------------------------------

namespace {

// The order of the written colours; a colour's index in the set.
constexpr std::pair<const char*, int> NomsCouleurs[] = {
    {"SOMBRE", 6}, {"FONCEE", 5}, {"MOYEN2", 4}, {"MOYEN1", 3}, {"CLAIRE", 2}, {"LEGERE", 1}, {"LIGHT", 0},
};

} // namespace

TErreurStatut* EcrireJeuxCouleursXML(TNoeudXML parent, const char* nom, const TJeuxCouleurs& jeu)
{
    TNoeudXML noeud;
    if (TErreurStatut* erreur = TUtilitaireXML::AjouterNoeud(parent, nom, noeud))
        return erreur;
    // A failure stops the writing and leaves the nodes already added in place; the caller receives
    // the error and must not treat the element as complete.
    for (const auto& [nomCouleur, indice] : NomsCouleurs) {
        TNoeudXML couleur;
        if (TErreurStatut* erreur = TUtilitaireXML::AjouterNoeud(noeud, "COULEUR", couleur))
            return erreur;
        char texte[16];
        // Written without prefix or leading zeros: 255 becomes "ff". A 32-bit value takes at most
        // 8 digits, so the buffer has room for the terminator.
        std::snprintf(texte, sizeof texte, "%x", static_cast<unsigned>(jeu.Couleurs[static_cast<size_t>(indice)]));
        if (TErreurStatut* erreur = TUtilitaireXML::AjouterAttribut(couleur, "NOM", nomCouleur))
            return erreur;
        if (TErreurStatut* erreur = TUtilitaireXML::AjouterAttribut(couleur, "TCOLOR", texte))
            return erreur;
    }
    return nullptr;
}

namespace {

// Hexadecimal of either case; false on anything else or beyond 32 bits.
bool LireHexa(const std::string& texte, uint32_t& valeur)
{
    // At most eight digits fill 32 bits, so the accumulation below cannot overflow. For "1fF" it
    // goes through 1, 31 and 511.
    if (texte.empty() || texte.size() > 8)
        return false;
    uint32_t v = 0;
    for (char c : texte) {
        uint32_t chiffre;
        if (c >= '0' && c <= '9')
            chiffre = static_cast<uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            chiffre = static_cast<uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            chiffre = static_cast<uint32_t>(c - 'A' + 10);
        else
            return false;
        v = v * 16 + chiffre;
    }
    // Assigned only once every character is accepted; after a failure the caller's value is
    // unchanged.
    valeur = v;
    return true;
}

} // namespace

TErreurStatut* LireJeuxCouleursXML(TNoeudXML element, TJeuxCouleurs& jeu)
{
    // Works on a copy so that `jeu` stays intact unless the complete set is recognised.
    TJeuxCouleurs lu = jeu;
    for (const TNoeudXML& fils : element.Fils()) {
        if (!fils.EstElement())
            continue;
        const std::string nom = fils.Attribut("NOM").value_or("");
        uint32_t valeur = 0;
        // A colour with an unreadable value is skipped and keeps what the starting set had, as
        // does one with an unknown name. If a name appears twice, the last readable value wins.
        if (!LireHexa(fils.Attribut("TCOLOR").value_or(""), valeur))
            continue;
        for (const auto& [nomCouleur, indice] : NomsCouleurs)
            if (nom == nomCouleur)
                lu.Couleurs[static_cast<size_t>(indice)] = static_cast<TColor>(valeur);
    }
    // Colours are not accepted one by one: the result as a whole must pass this recognition, so a
    // mixture of two sets can be refused even if each value was readable.
    if (!ReconnaitreJeuCouleurs(lu))
        return new TErreurStatut("Jeux de couleurs non reconnu", 8);
    jeu = lu;
    return nullptr;
}

TErreurStatut* TGroupesDeTravailVOK::LireXML(TNoeudXML element)
{
    // Only the exact text "true" turns grey mode on; a missing attribute turns it off.
    AffichageEnGris = element.Attribut("AFFICHAGEENGRIS").value_or("") == "true";
    FixerAffichageEnGris(AffichageEnGris);
    for (const TNoeudXML& fils : element.Fils()) {
        if (!fils.EstElement())
            continue;
        const std::string nom = fils.Nom();
        if (nom == "GROUPEDETRAVAIL") {
            const std::string id = fils.Attribut("ID").value_or("");
            // A workgroup that is absent or has no identifier is passed over, so settings naming
            // unknown workgroups can still be read. An error inside a known one ends the reading,
            // and the elements after it are not applied.
            TGroupeDeTravailVOK* groupe = id.empty() ? nullptr : GroupeVOK(id);
            if (groupe != nullptr)
                if (TErreurStatut* erreur = groupe->LireXML(fils))
                    return erreur;
        } else if (nom == "JEUCOULEURSFENETRE") {
            TJeuxCouleurs jeu = FJeuxCouleursFenetre;
            // An unrecognised window set is dropped and the current one stays, without stopping
            // the reading.
            if (TErreurStatut* erreur = LireJeuxCouleursXML(fils, jeu))
                delete erreur;
            else
                FixerJeuxCouleursFenetre(jeu);
        }
    }
    return nullptr;
}

TErreurStatut* TGroupesDeTravailVOK::EcrireXML(TNoeudXML element) const
{
    if (TErreurStatut* erreur = TUtilitaireXML::AjouterAttribut(element, "AFFICHAGEENGRIS", AffichageEnGris ? "true" : "false"))
        return erreur;
    if (TErreurStatut* erreur = EcrireJeuxCouleursXML(element, "JEUCOULEURSFENETRE", FJeuxCouleursFenetre))
        return erreur;
    // Workgroups are written in tree order, after the window's set. The first error ends the
    // writing and goes to the caller.
    for (int32_t i = 0; i < Nombre(); ++i)
        if (const auto* groupe = dynamic_cast<const TGroupeDeTravailVOK*>(Element(i)))
            if (TErreurStatut* erreur = groupe->EcrireXML(element))
                return erreur;
    return nullptr;
}

void SurSelectionGroupeDeTravail(TObjetAffichage* objet, bool effectif, bool)
{
    // Nothing is recorded for a call that is not an effective selection.
    if (!effectif)
        return;
    if (const auto* groupe = dynamic_cast<const TGroupeDeTravailVOK*>(objet)) {
        // The number is kept in two places that must agree: the global read by the column hook and
        // the state of the resource displays.
        NumeroGroupeDeTravailCourant = groupe->Numero;
        EtatAffRessource().GroupeDeTravail = groupe->Numero;
    }
}

bool TAffichageVOK::AvecChoixPeriodes(const TFormAffichageVOK* fiche) const
{
    if (ModePeriodes == 0)
        return false;
    const uint32_t calendriers = NombreCalendriers();
    // The chooser is useful only if there is something to choose: one calendar with one period
    // gives no panel, one calendar with two periods gives one, and so do two calendars.
    if (calendriers == 0 || (calendriers == 1 && NombrePeriodes() <= 1))
        return false;
    // Mode 2 leaves the decision to the form, and without a form the answer is no; the other
    // non-zero modes accept directly. The cast is needed because AccepteChoixPeriodes is not
    // const.
    return ModePeriodes != 2 || (fiche != nullptr && const_cast<TFormAffichageVOK*>(fiche)->AccepteChoixPeriodes());
}

namespace {

// What the timetable grids call the current display, by the class of its form.
uint8_t AffichageGrilleDeLAffichageCourant()
{
    const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
    const TAffichageVOK* affichage = groupes != nullptr ? groupes->AffichageCourant() : nullptr;
    if (affichage == nullptr)
        return AffichageGrille::Autre;
    if (affichage->ClasseFiche == "TFicheGrilleAbsenceClasse")
        return AffichageGrille::GrilleAbsencesClasse;
    if (affichage->ClasseFiche == "TFicheGrilleAbsences")
        return AffichageGrille::GrilleAbsences;
    // The class alone is not enough here: the same form in a workgroup other than CONS falls
    // through to Autre.
    if (affichage->ClasseFiche == "TFicheAffichageIndispoProf" && affichage->NomGroupeDeTravail() == "CONS")
        return AffichageGrille::IndisponibilitesParticipants;
    if (affichage->ClasseFiche == "TFicheAffGrilleZoom")
        return AffichageGrille::GrilleEmploiDuTemps;
    return AffichageGrille::Autre;
}

} // namespace

// The lambdas hold no pointer to the tree and ask for it at each call, so this may run before the
// tree exists, and the hooks follow if another root is registered.
void InscrireGroupesDeTravail()
{
    VOK_UNITE_INSCRITE();
    // The grid window's current display.
    CrochetsDeFenetreGrilleZoom().FicheAffichageCourante = []() -> TFormAffichageVOK* {
        return GroupesDeTravailVOK() != nullptr ? GroupesDeTravailVOK()->FicheAffichageCourante() : nullptr;
    };
    // The service exports run only over their own display.
    const auto estAffichageCourant = [](const std::string& groupe, const std::string& onglet,
                                        const std::string& affichage) {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        return groupes != nullptr && groupes->EstAffichageCourant(groupe, onglet, affichage);
    };
    CrochetsDesExportsServices().EstAffichageCourant = estAffichageCourant;
    // The lists take their columns for the current workgroup and the display area's width class.
    CrochetsDesColonnes().ContexteCourant = [] { return NumeroGroupeDeTravailCourant; };
    // Read at call time, so the lists get the width step published by the latest Placer, or 1
    // before any layout.
    CrochetsDesColonnes().ClasseLargeur = [] { return static_cast<uint8_t>(EtapesTailleAffichage.Largeur); };
    CrochetsAffichages& affichages = CrochetsDesAffichages();
    affichages.GenreAffichageCourant = [] {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        const TAffichageVOK* affichage = groupes != nullptr ? groupes->AffichageCourant() : nullptr;
        // Zero answers for the absence of a current display.
        return affichage != nullptr ? affichage->Genre : uint8_t(0);
    };
    affichages.ActualiserAffichageCourant = [](int32_t argument) {
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
            groupes->ActualiserAffichage(argument);
    };
    affichages.ReplacerAffichageCourant = [] {
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK())
            groupes->ReplacerAffichage();
    };
    affichages.GenreOngletCourant = [] { return GenreOngletCourant; };
    affichages.EstAffichageCourant = estAffichageCourant;
    affichages.FicheAffichageCourante = []() -> TFormAffichageVOK* {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        return groupes != nullptr ? groupes->FicheAffichageCourante() : nullptr;
    };
    affichages.ControleFocusEchap = []() -> QWidget* {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        TFormAffichageVOK* fiche = groupes != nullptr ? groupes->FicheAffichageCourante() : nullptr;
        // Returns the hosted control and not the form, because MontrerDans has moved the control
        // into the window and the form is no longer around it.
        return fiche != nullptr ? fiche->ControleHeberge() : nullptr;
    };
    affichages.AfficherAffichageDuGenre = [](uint8_t genre, const std::string& affichage) {
        TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        const TAffichageVOK* actuel = groupes != nullptr ? groupes->AffichageCourant() : nullptr;
        const TGroupeDeTravail* courant = actuel != nullptr ? actuel->GroupeDeTravail() : nullptr;
        // The search starts from the workgroup of the display on screen; without one there is no
        // starting point, and the request fails.
        if (courant == nullptr)
            return false;
        std::string groupe = courant->Identifiant();
        std::string onglet = groupes->OngletDeGenre(groupe, genre);
        // The current workgroup has priority, so the user stays in it when it has a tab of this
        // kind; VOK is only the second choice.
        if (onglet.empty()) {
            groupe = "VOK";
            onglet = groupes->OngletDeGenre(groupe, genre);
        }
        if (onglet.empty())
            return false;
        // The application brings the strips and the tree along with the display.
        const auto& application = CrochetsDeLApplicationGroupes().AfficherAffichageParChemin;
        // Without the application's hook the result is false and nothing is activated; otherwise
        // the hook decides.
        return application &&
               application(TCollectionAffichage::JoindreNoms(TCollectionAffichage::JoindreNoms(groupe, onglet), affichage),
                           false);
    };
    affichages.ObjetAffichage = [](TAffichageVOK& affichage) -> TAffichage* { return &affichage; };
    // Gives the address of the field, so the caller can change the active page as well as read it.
    // Displays without pages give null.
    affichages.PageActive = [](TAffichageVOK& affichage) -> int32_t* {
        auto* pages = dynamic_cast<TAffichageVOKTabs*>(&affichage);
        return pages != nullptr ? &pages->PageActive : nullptr;
    };
    DeclarerClassesDesArborescences();
    // The courses' changes mark the main window's duration totals out of date.
    CrochetsDesOperationsCours().InvaliderDureesCours = InvaliderDureesCoursEcranPrincipal;
    // Both grid hooks read the same current resource at call time, so kind and number belong
    // together.
    CrochetsDeGrilleZoom().GenreCourant = [] { return RessourceCourante().Genre; };
    CrochetsDeGrilleZoom().RessourceCourante = [] { return RessourceCourante().Numero; };
    CrochetsDesBlocsGrille().AffichageCourant = AffichageGrilleDeLAffichageCourant;
    // The unplaced-courses window leaves out the column of the resource the timetable's tab shows.
    CrochetsDesCoursNonPlaces().EstOngletCourant = [](const std::string& groupe, const std::string& onglet) {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        return groupes != nullptr && groupes->EstOngletCourant(groupe, onglet);
    };
    CrochetsDuPlacement().ViderSelectionGenre = ViderSelectionGenre;
    CrochetsDesSessionsRencontre().SelectionnerSession = [](uint32_t session) {
        // Emptying the selection first makes the given session the only one selected.
        ViderSelectionGenre(GenreAffichage::SessionsRencontre);
        AjouterDansListeTrieeSansDoublon(session, InfosGenre(GenreAffichage::SessionsRencontre).Selection);
    };
    CrochetsDuPlacement().RedessinerGrilleCourante = [] {
        const TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK();
        if (groupes != nullptr && AffichageGrilleDeLAffichageCourant() == AffichageGrille::GrilleEmploiDuTemps)
            if (TFormAffichageVOK* fiche = groupes->FicheAffichageCourante())
                fiche->update();
    };
    // After a change of the displayed period: the lists, the current display and its grids.
    CrochetsDuDomaineAffichage().RafraichirAffichages = [] { ActualiserAffichages(true, true, true, 0); };
    // Bit 0 asks the current list, bit 1 keeps its selection, bit 2 is the list's own extra step.
    cadre::CrochetsDuCadreTables().ActualiserAffichages = [](uint32_t drapeaux) {
        // A value of 3 refreshes the current list and keeps its selection, without the extra step.
        ActualiserAffichages((drapeaux & 1) != 0, (drapeaux & 2) != 0, (drapeaux & 4) != 0, 1);
    };
    // The display a base opens on, named by the kernel's steps after loading.
    CrochetsDApresChargement().CheminAffichage = [](std::string_view groupe, std::string_view onglet,
                                                   std::string_view affichage) {
        return TGroupesDeTravail::CheminAffichage(std::string(groupe), std::string(onglet), std::string(affichage));
    };
    CrochetsDApresChargement().FixerAffichageDOuverture = FixerCheminDernierAffichage;
    // After an opening: the tree follows the new base and the caption its name.
    CrochetsOuverture().ActualiserApresOuverture = [] {
        // The tree comes first and the caption second. The change flag is not used here, and the
        // caption is refreshed even when no tree is registered.
        if (TGroupesDeTravailVOK* groupes = GroupesDeTravailVOK()) {
            bool change = false;
            groupes->MettreAJourArborescence(change, BaseChargee(0));
        }
        if (const auto& titre = CrochetsDeLApplicationGroupes().RafraichirTitre)
            titre();
    };
}
