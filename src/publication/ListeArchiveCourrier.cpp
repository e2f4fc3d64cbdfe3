/*
 * Builds the temporary table of the letters sent over a period: a record per letter, then header
 * rows that count them by class and by person. ConstruireListeArchiveCourrier recreates the table,
 * loads the letters, walks them in display order and has AjouterEnTeteArchiveCourrier add a header
 * as each group ends. The index keys, not the order of adding, put a header above its letters.
 * Liste serves both as the table's handle and as its one record buffer, so adding a row reuses the
 * buffer the walk reads into.
 */
#include "publication/ListeArchiveCourrier.h"

#include "datafile/CadreTables.h"
#include "datafile/Xi.h"
#include "framework/time/ComparaisonCles.h"
#include "framework/base/Dictionnaire.h"
#include "model/records/Classes.h"
#include "model/records/Eleves.h"
#include "model/records/OperationsEleves.h"
#include "model/records/Professeurs.h"
#include "model/records/RelationsRessourceEleve.h"
#include "model/records/Responsables.h"
#include "publication/WinCourrierEnvoye.h"
#include "publication/WinLettreType.h"

#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

namespace listearchivecourrier {
namespace {

TLigneArchiveCourrier* Liste = nullptr;
// The keys of the list being built.
TClesArchiveCourrier Cles;

constexpr uint16_t LNom = offsetof(TLigneArchiveCourrier, Nom), LPrenom = offsetof(TLigneArchiveCourrier, Prenom),
                   LClasse = offsetof(TLigneArchiveCourrier, Classe),
                   LLibelle = offsetof(TLigneArchiveCourrier, LibelleLettreType),
                   LArchive = offsetof(TLigneArchiveCourrier, NomFichierArchive),
                   LCle1 = offsetof(TLigneArchiveCourrier, Cle1), LCle2 = offsetof(TLigneArchiveCourrier, Cle2),
                   LDate = offsetof(TLigneArchiveCourrier, Date);

std::string Lu(const TLigneArchiveCourrier* l, uint16_t membre, uint16_t largeur)
{
    return cadre::LireTexte(l, membre, largeur);
}

} // namespace
} // namespace listearchivecourrier

using namespace listearchivecourrier;

TLigneArchiveCourrier* ListeArchiveCourrier() { return Liste; }

void DetruireListeArchiveCourrier()
{
    if (Liste)
        XiDetruireTable(Liste);
    // Reset so that a second call does nothing and ListeArchiveCourrier answers null until the
    // next build.
    Liste = nullptr;
}

void CreerListeArchiveCourrier()
{
    DetruireListeArchiveCourrier();
    TLigneArchiveCourrier* t = nullptr;
    XiCreerTable(t, 0, sizeof(TLigneArchiveCourrier), 5);
    namespace I = IndexArchiveCourrier;
    // Indexes 1 and 3 give the rows shown first, in the order shown.
    XiDefinirIndex(t, I::Affichage, 6, false);
    // The reversed comparison puts Visible 1 before 0, which lets a reader stop at the first
    // hidden row.
    XiDefinirCle(t, I::Affichage, 1, &t->Visible, 1, ComparerOctetInverse);
    XiDefinirCle(t, I::Affichage, 2, t->Classe, 17, ComparerChainesCourtes);
    XiDefinirCle(t, I::Affichage, 3, t->Nom, 256, ComparerChainesCourtes);
    XiDefinirCle(t, I::Affichage, 4, t->Prenom, 256, ComparerChainesCourtes);
    // Headers have EstLettre at 0 and so come before the letters of the same person; a class
    // header, with an empty name, comes before the people named in it. For class 3A: the class
    // row, a person's row, then that person's letters.
    XiDefinirCle(t, I::Affichage, 5, &t->EstLettre, 1, ComparerOctet);
    XiDefinirCle(t, I::Affichage, 6, t->LibelleLettreType, 41, ComparerChainesCourtes);
    XiDefinirIndex(t, I::ClasseNom, 3, false);
    XiDefinirCle(t, I::ClasseNom, 1, t->Classe, 17, ComparerChainesCourtes);
    XiDefinirCle(t, I::ClasseNom, 2, t->Nom, 256, ComparerChainesCourtes);
    XiDefinirCle(t, I::ClasseNom, 3, t->LibelleLettreType, 41, ComparerChainesCourtes);
    XiDefinirIndex(t, I::TriAffiche, 3, false);
    XiDefinirCle(t, I::TriAffiche, 1, &t->Visible, 1, ComparerOctetInverse);
    XiDefinirCle(t, I::TriAffiche, 2, t->Cle1, 256, ComparerChainesCourtes);
    XiDefinirCle(t, I::TriAffiche, 3, t->Cle2, 256, ComparerChainesCourtes);
    XiDefinirIndex(t, I::Tri, 2, false);
    XiDefinirCle(t, I::Tri, 1, t->Cle1, 256, ComparerChainesCourtes);
    XiDefinirCle(t, I::Tri, 2, t->Cle2, 256, ComparerChainesCourtes);
    XiDefinirIndex(t, I::Courrier, 1, false);
    XiDefinirCle(t, I::Courrier, 1, &t->CourrierEnvoye, 4, ComparerCardinaux);
    Liste = t;
}

void AjouterEnTeteArchiveCourrier(uint32_t typeLigne, std::string_view classe, std::string_view nom,
                                  std::string_view prenom, uint32_t nombre)
{
    if (!Liste)
        return;
    XiPositionGuard garde(Liste);
    // Clears what the last row left, so EstLettre, CourrierEnvoye and the other fields proper to a
    // letter are 0 on a header.
    std::memset(Liste, 0, sizeof *Liste);
    Liste->Visible = Liste->Deplie = 1;
    cadre::PoserTexte(Liste, LClasse, 17, classe);
    if (typeLigne == TypeLigneArchive::Personne) {
        cadre::PoserTexte(Liste, LNom, 256, nom);
        cadre::PoserTexte(Liste, LPrenom, 256, prenom);
    }
    Liste->NombreCourriers = nombre;
    Liste->TypeLigne = typeLigne;
    // Headers get sort keys only from this callback; without one Cle1 and Cle2 stay empty.
    if (Cles)
        Cles(*Liste);
    XiAjouter(Liste);
}

void ConstruireListeArchiveCourrier(uint8_t genre, double du, double au, const TClesArchiveCourrier& cles)
{
    CreerListeArchiveCourrier();
    Cles = cles;
    TLigneArchiveCourrier* l = Liste;
    // The letters of a year: the indexes built once, at the end.
    XiDebutChargement(l);
    ParcourirCourriersEnvoyesEntreDates(genre, du, au, [&] {
        const TCourrierEnvoye* c = CourrierEnvoyeCourant();
        std::memset(l, 0, sizeof *l);
        const uint32_t r = c->Ressource;
        std::string nom, prenom, classe;
        // Only genre 2 has a class; for the others it stays empty, which below means no class
        // header.
        switch (genre) {
        case 0:
            nom = NomProfesseur(r);
            prenom = PrenomProfesseur(r);
            break;
        case 1:
            nom = NomResponsable(r);
            prenom = PrenomsResponsable(r);
            break;
        case 2:
            nom = NomFamilleEleve(r);
            prenom = PrenomEleve(r);
            classe = NomClasse(ClasseDeEleve(r));
            break;
        default:
            break;
        }
        cadre::PoserTexte(l, LNom, 256, nom);
        cadre::PoserTexte(l, LPrenom, 256, prenom);
        cadre::PoserTexte(l, LClasse, 17, classe);
        l->GenreDestinataire = genre;
        l->Destinataire = r;
        l->TypeLigne = TypeLigneArchive::Lettre;
        l->Visible = l->Deplie = l->EstLettre = 1;
        std::memcpy(reinterpret_cast<uint8_t*>(l) + LDate, reinterpret_cast<const uint8_t*>(c) + offsetof(TCourrierEnvoye, Date), 8);
        l->Categorie = c->Categorie;
        cadre::CopierTexte(reinterpret_cast<uint8_t*>(l) + LArchive, 13,
                           reinterpret_cast<const uint8_t*>(c) + offsetof(TCourrierEnvoye, NomFichierArchive), 13);
        l->LettreType = c->LettreType;
        // LettreType keeps the number of a template that no longer exists; only the label tells
        // that it is gone.
        cadre::PoserTexte(l, LLibelle, 41,
                          c->LettreType != 0 && ExisteLettreType(c->LettreType)
                              ? LibelleDeLettreType(c->LettreType)
                              : TraduireCle("WinAffArchiveCourrierLettreTypeSupprimee"));
        l->NombreCourriers = 1;
        // Default keys, class then name for students, name then first name otherwise; set before
        // the callback so that it can replace them.
        cadre::PoserTexte(l, LCle1, 256, genre == 2 ? classe : nom);
        cadre::PoserTexte(l, LCle2, 256, genre == 2 ? nom : prenom);
        l->CourrierEnvoye = XiNumeroCourant(CourrierEnvoyeCourant());
        if (Cles)
            Cles(*l);
        XiAjouter(l);
        return 0;
    });
    // Must come before the walk below, which reads the Affichage index.
    XiFinChargement(l);

    // The headers, counted over the letters in display order; texts compared exactly.
    const std::vector<uint32_t> lignes = cadre::NumerosDansIndex(l, IndexArchiveCourrier::Affichage);
    std::string classe, nom, prenom;
    uint32_t parClasse = 0, parPersonne = 0;
    // The numbers in lignes were taken before any header was added, so the walk meets letters
    // only.
    for (uint32_t n : lignes) {
        XiLireArticle(l, n);
        // Copies, because adding a header clears the buffer these texts are read from.
        const std::string c = Lu(l, LClasse, 17), no = Lu(l, LNom, 256), p = Lu(l, LPrenom, 256);
        // A header is written once its group has ended, with the texts kept from the row before.
        // With two letters for A and one for B in 3A, then one for C in 3B: reaching B writes A's
        // row with 2; reaching C writes 3A with 3 and B with 1, and both counts restart at 1 for
        // C's own letter.
        if (c != classe && !classe.empty()) {
            AjouterEnTeteArchiveCourrier(TypeLigneArchive::Classe, classe, "", "", parClasse);
            parClasse = 1;
            AjouterEnTeteArchiveCourrier(TypeLigneArchive::Personne, classe, nom, prenom, parPersonne);
            parPersonne = 1;
        } else {
            ++parClasse;
            if ((no != nom && !nom.empty()) || (p != prenom && !prenom.empty())) {
                AjouterEnTeteArchiveCourrier(TypeLigneArchive::Personne, classe, nom, prenom, parPersonne);
                parPersonne = 1;
            } else {
                ++parPersonne;
            }
        }
        classe = c;
        nom = no;
        prenom = p;
    }
    // No later row closes the last group, so it is written here: 3B with 1 and C with 1 in the
    // example above. The class row is left out when the class is empty.
    if (!lignes.empty()) {
        if (!classe.empty())
            AjouterEnTeteArchiveCourrier(TypeLigneArchive::Classe, classe, "", "", parClasse);
        AjouterEnTeteArchiveCourrier(TypeLigneArchive::Personne, classe, nom, prenom, parPersonne);
    }
    // Dropped so that the callback, and whatever it captured, is not used after the build; a
    // header added later gets no keys.
    Cles = nullptr;
}
