/*
 * Builds the service sheet of one teacher as a list of rows, each with a kind and texts stored by
 * column number from 1 to 18, and separately works out which cells a row of a given kind shows.
 * The two halves meet on column numbers: a text is put at the first column of the cell that is to
 * show it, so moving a cell means changing both. Within the framed blocks, a label row and its
 * value row share one layout, the value kind being the label kind plus Valeurs. Options leave out
 * whole rows in the first half and single cells in the second, so the same options should go to
 * both. A last step pads the rows to full pages.
 */
#include "printing/lists/LignesFicheVS.h"

#include "framework/base/Dictionnaire.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

double LargeurColonneFicheVS(int32_t colonne, double largeurImprimable)
{
    // For a printable width of 1900, column 1 is 50 wide, column 2 is 40 and the others 110 each.
    // The 18 columns add up to 1850, a little less than the whole width.
    const double poids = colonne == 1 ? 50 : colonne == 2 ? 40 : 110;
    return poids * largeurImprimable / 1900;
}

std::vector<TLigneFicheVS> LignesFicheVS(const TDonneesFicheVS& d, const TOptionsFicheVS& o, uint32_t couleurTotaux)
{
    namespace G = GenreLigneFicheVS;
    std::vector<TLigneFicheVS> lignes;
    const auto t = [](const char* cle) { return TraduireCle(cle); };
    // Adds a row and returns a pointer to it for the few settings that go beyond kind and texts.
    // The pointer holds only until the next row is added, since the vector may then move its rows,
    // so it must be used at once. Columns are numbered from 1, hence the shift when storing.
    const auto ligne = [&](uint8_t genre, std::initializer_list<std::pair<int32_t, std::string>> textes) {
        TLigneFicheVS& l = lignes.emplace_back();
        l.Genre = genre;
        for (const auto& [colonne, texte] : textes)
            l.Textes[size_t(colonne - 1)] = texte;
        return &l;
    };
    const auto vide = [&] { lignes.emplace_back(); };
    // The school year is known by its first year: 2023 gives "2023/2024".
    const std::string annee = std::to_string(d.Annee) + "/" + std::to_string(d.Annee + 1);
    // An empty address still gives one empty line, because the phones are printed on the first
    // address row and would be lost without it.
    const std::vector<std::string> adresse = d.Adresse.empty() ? std::vector<std::string>{std::string()} : d.Adresse;

    // The name's parts that are there, one blank apart.
    std::string nom;
    // Skips empty parts, so that a missing civility or first name leaves no double blank.
    for (const std::string* partie : {&d.Civilite, &d.Prenom, &d.Nom})
        if (!partie->empty())
            nom += (nom.empty() ? "" : " ") + *partie;
    ligne(G::Titre, {{1, t("FicImpVSProfesseurFicheIdentETATDESSERVICESDE") + " " + nom}});
    vide();
    ligne(G::Annee, {{1, t("FicImpVSProfesseurFicheIdentANNEESCOLAIRE") + " " + annee}});
    vide();

    ligne(G::Section, {{1, t("FicImpVSProfesseurFicheIdentETABLISSEMENT")}});
    // The frame's height in rows is set on its first row: here two label rows, each with its value
    // row. It has to follow any row added to or taken from the block.
    ligne(G::EtablissementCode, {{3, t("FicImpVSProfesseurFicheIdentAnneescolaireMin")},
                                 {7, t("FicImpVSProfesseurFicheIdentCode")},
                                 {11, t("FicImpVSProfesseurFicheIdentEtablissementMin")}})
        ->LignesCadre = 4;
    ligne(G::EtablissementCode + G::Valeurs, {{3, annee}, {7, d.CodeEtablissement}, {11, d.NomEtablissement}});
    ligne(G::EtablissementAdresse,
          {{3, t("FicImpVSProfesseurFicheIdentTelephone")}, {7, t("FicImpVSProfesseurFicheIdentAdresse")}});
    ligne(G::EtablissementAdresse + G::Valeurs, {{3, d.TelephoneEtablissement}, {7, d.AdresseEtablissement}});
    vide();

    // The row pair is kept as soon as one of its fields is chosen. All its texts are filled in,
    // and CellulesFicheVS then drops the cells of the fields that were not chosen.
    const bool naissance = o.DateNaissance || o.LieuNaissance || o.Email;
    const bool diplome = o.DiplomePlusEleve || o.NoInsee;
    ligne(G::Section, {{1, t("FicImpVSProfesseurFicheIdentENSEIGNANT")}});
    TLigneFicheVS* noms =
        ligne(G::Nom, {{3, t("FicImpVSProfesseurFicheIdentCivilitéNomPrenom")},
                       {12, d.NomJeuneFille.empty() ? std::string() : t("FicImpVSProfesseurFicheIdentNomdejeunefille")}});
    noms->LignesAdresse = uint32_t(adresse.size());
    // The 9 fixed rows are the name pair, the address label and the pairs for inspection, posting
    // and grade. A three-line address with both optional pairs gives 9 + 3 + 2 + 2 = 16. A row
    // added to this block must be counted here too.
    noms->LignesCadre = 9 + uint32_t(adresse.size()) + (diplome ? 2 : 0) + (naissance ? 2 : 0);
    ligne(G::Nom + G::Valeurs, {{3, nom}, {12, d.NomJeuneFille}});
    ligne(G::Adresse, {{3, t("FicImpVSProfesseurFicheIdentAdresse")},
                       {12, t("FicAffInfosProfesseurIdentTel1")},
                       {15, t("FicAffInfosProfesseurIdentTel2")}});
    for (size_t i = 0; i < adresse.size(); ++i) {
        TLigneFicheVS* l = ligne(G::Adresse + G::Valeurs, {{3, adresse[i]}});
        // The phones on the address's first line alone.
        if (i == 0) {
            // Textes counts from 0, so 11 and 14 are columns 12 and 15, under the two phone
            // labels.
            l->Textes[11] = d.Telephone1;
            l->Textes[14] = d.Telephone2;
            l->SMS = d.AvecSMS;
        }
    }
    if (naissance) {
        ligne(G::Naissance, {{3, t("FicAffInfosProfesseurIdentDateNaissance")},
                             {6, t("FicAffInfosProfesseurIdentLieuNaissance")},
                             {12, t("FicAffInfosProfesseurIdentEmail")}});
        ligne(G::Naissance + G::Valeurs, {{3, d.DateNaissance}, {6, d.LieuNaissance}, {12, d.EMail}});
    }
    if (diplome) {
        ligne(G::Diplome,
              {{3, t("FicAffInfosProfesseurIdentDiplome")}, {12, t("FicImpVSProfesseurFicheIdentNumeroINSEE")}});
        ligne(G::Diplome + G::Valeurs, {{3, d.Diplome}, {12, d.NumeroINSEE}});
    }
    ligne(G::Inspection, {{3, t("FicImpVSProfesseurFicheIdentDisciplinederecrutement")},
                          {12, t("FicImpVSProfesseurFicheIdentDatedederniereinspection")},
                          {14, t("FicImpVSProfesseurFicheIdentNoteInspection")},
                          {15, t("FicImpVSProfesseurFicheIdentInspecteur")}});
    ligne(G::Inspection + G::Valeurs,
          {{3, d.DisciplineRecrutement}, {12, d.DateInspection}, {14, d.NoteInspection}, {15, d.Inspecteur}});
    ligne(G::Affectation, {{3, t("FicImpVSProfesseurFicheIdentDatedaffectation")},
                           {5, t("FicImpVSProfesseurFicheIdentModalitedaffectation")},
                           {12, t("FicImpVSProfesseurFicheIdentModalitedeservice")}});
    ligne(G::Affectation + G::Valeurs, {{3, d.DateAffectation}, {5, d.ModaliteAffectation}, {12, d.ModaliteService}});
    // Without the date of entry in the step, the step takes its cell.
    const bool dateEchelon = o.DateEntreeEchelon;
    ligne(G::Grade, {{3, t("FicImpVSProfesseurFicheIdentDatedentreeengrade")},
                     {5, t("FicImpVSProfesseurFicheIdentGrade")},
                     {12, t(dateEchelon ? "FicAffInfosProfesseurDateEntreeEchelon" : "FicImpVSProfesseurFicheIdentEchelon")},
                     {14, dateEchelon ? t("FicImpVSProfesseurFicheIdentEchelon") : std::string()}});
    ligne(G::Grade + G::Valeurs, {{3, d.DateGrade},
                                  {5, d.Grade},
                                  {12, dateEchelon ? d.DateEchelon : d.Echelon},
                                  {14, dateEchelon ? d.Echelon : std::string()}});
    vide();

    ligne(G::Section, {{1, t("FicImpVSProfesseurFicheIdentPOSTE")}});
    // Four rows for the post and support pairs, six when the comment pair is added below.
    ligne(G::Poste, {{3, t("FicImpVSProfesseurFicheIdentDiscipline")}, {9, t("FicImpVSProfesseurFicheIdentFonction")}})
        ->LignesCadre = o.PosteCommentaire ? 6 : 4;
    ligne(G::Poste + G::Valeurs, {{3, d.Discipline}, {9, d.Fonction}});
    ligne(G::Support, {{3, t("FicImpVSProfesseurFicheIdentSupportStatut/Nature")},
                       {9, t("FicImpVSProfesseurFicheIdentStatut")},
                       {15, t("FicImpVSProfesseurFicheIdentApport")}});
    ligne(G::Support + G::Valeurs, {{3, d.Support}, {9, d.Statut}, {15, d.Apport}});
    if (o.PosteCommentaire) {
        ligne(G::Commentaire, {{3, t("FicImpVSProfesseurFicheIdentPosteCommentaire")}});
        ligne(G::Commentaire + G::Valeurs, {{3, d.Commentaire}});
    }
    vide();

    ligne(G::Section, {{1, t("FicImpVSProfesseurFicheIdentSERVICEDENSEIGNEMENT")}});
    ligne(G::EnteteService, {{2, t("FicImpVSProfesseurFicheIdentCode")},
                             {5, t("FicImpVSProfesseurFicheIdentMatière")},
                             {10, t("FicImpVSProfesseurFicheIdentClasse/Gr.")},
                             {15, t("FicImpVSProfesseurFicheIdentEff")},
                             {16, t("FicImpVSProfesseurFicheIdentHens")},
                             {17, t("FicImpVSProfesseurFicheIdentTaux")},
                             {18, t("FicImpVSProfesseurFicheIdentHPond")}});
    // One row for each service, and none when there are no services; the heading and the total are
    // printed all the same. These are the only rows whose Gras is set here.
    for (const TServiceFicheVS& s : d.Services)
        ligne(G::LigneService, {{2, s.Code},
                                {5, s.Matiere},
                                {10, s.Classes},
                                {15, s.Effectif},
                                {16, s.Heures},
                                {17, s.Taux},
                                {18, s.HeuresPonderees}})
            ->Gras = false;
    // The total has no text for the rate in column 17, though its cell is still made, so the row
    // keeps the grid of the service rows above.
    TLigneFicheVS* total =
        ligne(G::TotalService, {{2, t("FicImpVSProfesseurFicheIdentTotalDesHeuresDEnseignement")},
                                {16, d.TotalHeures},
                                {18, d.TotalPonderees}});
    total->Fond = couleurTotaux;
    vide();

    ligne(G::EnteteActivites, {{2, t("FicImpVSProfesseurFicheIdentActivitescomplementairespersonnelles")},
                               {16, t("FicImpVSProfesseurFicheIdentHeures")}});
    // Activities use the same columns as the total below them: the label in 2, the hours in 16.
    for (const auto& [libelle, heures] : d.Activites)
        ligne(G::LigneActivite, {{2, libelle}, {16, heures}});
    ligne(G::TotalActivites, {{2, t("FicImpVSProfesseurFicheIdentTotaldesheurescomplementaires")},
                              {16, d.TotalComplementaire}})
        ->Fond = couleurTotaux;
    vide();

    if (o.ComplementService) {
        // These rows borrow the kinds of the activity table, and the AutreEtablissement mark is
        // what tells them apart when their cells are chosen.
        ligne(G::EnteteActivites, {{2, t("FicImpVSProfesseurFicheIdentComplementAutreEtab")},
                                   {16, t("FicImpVSProfesseurFicheIdentHeures")}})
            ->AutreEtablissement = true;
        ligne(G::LigneActivite, {{2, d.AutreEtablissement}, {16, d.HeuresAutreEtablissement}})->AutreEtablissement =
            true;
        vide();
    }

    ligne(G::CalculHSA, {{2, d.CalculHSA}});
    ligne(G::StatutHSA, {{2, d.StatutHSA}});
    vide();
    // Both signature texts are set whatever the options; the one for the head of the school loses
    // its cell when it is not wanted.
    ligne(G::Signatures, {{2, t("FicImpVSProfesseurFicheIdentDateetSignatureChefEtablissement")},
                          {12, t("FicImpVSProfesseurFicheIdentDateetSignaturedelenseignant")}});
    return lignes;
}

// Gives the cells of one row, from left to right, as ranges of columns with both ends included. A
// row that shows nothing, such as a blank one, gives an empty list.
std::vector<TCelluleFicheVS> CellulesFicheVS(const TLigneFicheVS& l, const TOptionsFicheVS& o)
{
    namespace G = GenreLigneFicheVS;
    using P = std::vector<TCelluleFicheVS>;
    // Brings a value row back to its label's kind so that one case serves both. This requires the
    // kinds from EtablissementCode to Commentaire to follow one another, and no other kind to fall
    // inside their range once shifted by Valeurs.
    const bool valeurs = l.Genre >= G::EtablissementCode + G::Valeurs && l.Genre <= G::Commentaire + G::Valeurs;
    const uint8_t g = valeurs ? uint8_t(l.Genre - G::Valeurs) : l.Genre;
    // The blocks' label and value lines: their cells inset.
    const bool bloc = g >= G::EtablissementCode && g <= G::Commentaire;
    P p;
    // Borders and right alignment start as false here and are settled for the whole row after the
    // switch.
    const auto cellule = [&](int32_t premiere, int32_t derniere, bool centre = false) {
        p.push_back({premiere, derniere, 1, centre, false, bloc, false});
    };
    // A cell left out leaves its columns empty: its neighbours neither widen nor move, so the
    // texts stay under their labels.
    const auto si = [&](bool choix, int32_t premiere, int32_t derniere, bool centre = false) {
        if (choix)
            cellule(premiere, derniere, centre);
    };
    switch (g) {
    case G::Titre:
    // The title, year and section rows return at once, as the border step at the end does not
    // concern them.
    case G::Annee: return P{{1, 18, 2, g == G::Titre}};
    case G::Section: return P{{1, 18}};
    case G::Signatures:
        si(o.SignatureChefEtb, 2, 11);
        cellule(12, 18);
        break;
    case G::EtablissementCode: cellule(3, 6), cellule(7, 10), cellule(11, 18); break;
    case G::EtablissementAdresse: cellule(3, 6), cellule(7, 18); break;
    case G::Nom: cellule(3, 11), cellule(12, 18); break;
    case G::Adresse: cellule(3, 11), si(o.Telephone1, 12, 14), si(o.Telephone2, 15, 18); break;
    case G::Naissance: si(o.DateNaissance, 3, 5), si(o.LieuNaissance, 6, 11), si(o.Email, 12, 18); break;
    case G::Diplome: si(o.DiplomePlusEleve, 3, 11), si(o.NoInsee, 12, 18); break;
    case G::Inspection: cellule(3, 11), cellule(12, 13), si(o.NoteInspection, 14, 14, true), cellule(15, 18); break;
    case G::Affectation: cellule(3, 4), cellule(5, 11), cellule(12, 18); break;
    // Column 14 exists only with the date option, matching the place where the row builder puts
    // the step.
    case G::Grade: cellule(3, 4), cellule(5, 11), cellule(12, 13), si(o.DateEntreeEchelon, 14, 14, true); break;
    case G::Poste: cellule(3, 8), cellule(9, 18); break;
    case G::Support: cellule(3, 8), cellule(9, 14), cellule(15, 18); break;
    case G::Commentaire: si(o.PosteCommentaire, 3, 18); break;
    case G::EnteteService:
    case G::LigneService:
        cellule(2, 4), cellule(5, 9), cellule(10, 14);
        // Headcount, hours, rate and weighted hours each take a single column.
        for (int32_t c = 15; c <= 18; ++c)
            cellule(c, c);
        break;
    case G::TotalService:
        cellule(2, 15);
        for (int32_t c = 16; c <= 18; ++c)
            cellule(c, c);
        break;
    case G::EnteteActivites:
    case G::LigneActivite:
    case G::TotalActivites:
        // Ordinary activity rows pass whatever the option says; those of the other school need
        // ComplementService.
        if (!l.AutreEtablissement || o.ComplementService)
            cellule(2, 15), cellule(16, 16);
        break;
    case G::CalculHSA:
    case G::StatutHSA: cellule(2, 10); break;
    default: break;
    }
    // The service and activity lines and their totals: framed cells, figures right-aligned.
    const bool tableau = g == G::LigneService || g == G::TotalService || g == G::LigneActivite ||
                         g == G::TotalActivites || g == G::StatutHSA;
    // Figures start at column 15 on a service row, with the headcount, and at 16 on the totals and
    // activity rows, whose label runs from 2 to 15. StatutHSA has borders but holds a text, so it
    // is not right-aligned.
    for (TCelluleFicheVS& c : p) {
        c.Bordures = tableau;
        c.Droite = tableau && g != G::StatutHSA && c.Premiere >= (g == G::LigneService ? 15 : 16);
    }
    return p;
}

void CompleterPageFicheVS(std::vector<TLigneFicheVS>& lignes, uint32_t N)
{
    // With N = 50, 52 rows become 100. An empty list or one already at a page end is left as it
    // is, and N = 0 adds nothing, the test coming before the division.
    while (N != 0 && lignes.size() % N != 0)
        lignes.emplace_back();
}
