// Feeds arbitrary bytes to the readers of the GEP structure, teacher, guardian and student files: the first byte picks one reader, the
// rest is opened as a DBF file and walked record by record into a fresh base, checked afterwards.
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "datafile/BaseCourante.h"
#include "datafile/NetBase.h"
#include "exchange/DBase.h"
#include "exchange/gep/import/GEPStruc.h"
#include "exchange/gep/import/gepdedbf.h"
#include "framework/base/Exception.h"
#include "framework/base/Traces.h"
#include "framework/codes/WinTranslation.h"
#include "startup/UnitesDuNoyau.h"

namespace {

constexpr const char* FichiersLus[] = {
    "F_UAA.DBF", "F_UAM.DBF", "X_CST.DBF", "X_TMT.DBF", "F_TMT.DBF", "X_ALT.DBF", "X_TMC.DBF", "X_IND.DBF",
    "X_DIV.DBF", "X_GRO.DBF", "X_GPD.DBF", "X_TIH.DBF", "X_MEF.DBF", "X_DAF.DBF", "X_PRG.DBF", "F_PRG.DBF",
    "X_SAL.DBF", "X_MEN.DBF", "F_MEN.DBF", "F_TDI.DBF", "F_TGR.DBF", "F_TMO.DBF", "F_TMA.DBF", "F_TFC.DBF",
    "F_SAF.DBF", "F_OCC.DBF", "F_ECH.DBF", "F_NTE.DBF", "F_MSE.DBF", "F_WIND.DBF", "F_AFF.DBF", "F_AGT.DBF",
    "F_TCDP.DBF", "F_TABN.DBF", "F_ELE.DBF", "F_EAG.DBF", "F_TSA.DBF", "F_WVSD.DBF", "F_CAL.DBF", "F_ERE.DBF"};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool inscrites = [] {
        InscrireUnitesDuNoyau();
        TTraceurParDefaut::Traceur().Actif = false;
        DBaseModeErreur = 2;
        return true;
    }();
    (void)inscrites;
    if (size < 2)
        return 0;
    const char* nom = FichiersLus[data[0] % std::size(FichiersLus)];
    BaseCouranteGuard garde(3);
    CreerTablesPrevisionGEP();
    RecreerToutesLesTables();
    InitialiserToutesLesTables();
    InitialiserTranslations();
    {
        TFichierDBase fichier;
        if (DBaseOuvrirOctets(std::span(data + 1, size - 1), nom, fichier)) {
            TLectureGEP lecture;
            lecture.Version = data[0] >> 5;
            lecture.Mode = uint8_t(1u << (data[0] >> 5 & 7));
            lecture.Presents = {"X_DAF.DBF", "X_GPD.DBF", "X_PRG.DBF", "F_EAG.DBF"};
            try {
                // Twice, so that the second pass meets the records of the first.
                LireEnregistrementsGEP(lecture, fichier, LecteurFichierGEP(nom));
                LireEnregistrementsGEP(lecture, fichier, LecteurFichierGEP(nom));
            } catch (const Exception&) {
            }
            DBaseFermer(fichier);
        }
    }
    LibererTablesPrevisionGEP();
    BaseCourante()->VerifierTables(true, false);
    DetruireTranslations();
    BaseCourante()->DetruireTables();
    return 0;
}
