#include "framework/base/Streams.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <limits>

#include "framework/base/TextesFlux.h"

int64_t TStream::Size()
{
    int64_t position = Seek(0, TSeekOrigin::soCurrent);
    int64_t taille = Seek(0, TSeekOrigin::soEnd);
    Seek(position, TSeekOrigin::soBeginning);
    return taille;
}

int64_t TStream::Restant()
{
    int64_t position = Position();
    return std::max<int64_t>(0, Size() - position);
}

void ExigerLecture(bool ok)
{
    if (!ok)
        throw EReadError(TexteErreurLectureFlux());
}

void TStream::ReadBuffer(void* buffer, int32_t count)
{
    if (count > 0 && Read(buffer, count) != count)
        throw EReadError(TexteErreurLectureFlux());
}

void TStream::WriteBuffer(const void* buffer, int32_t count)
{
    if (count > 0 && Write(buffer, count) != count)
        throw EWriteError(TexteErreurEcritureFlux());
}

int64_t TStream::CopyFrom(TStream& source, int64_t count)
{
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    if (count < 0 || count > source.Restant())
        throw EReadError(TexteErreurLectureFlux());
    constexpr int32_t TailleTampon = 64 * 1024;
    std::vector<uint8_t> tampon(static_cast<size_t>(std::min<int64_t>(count, TailleTampon)));
    int64_t reste = count;
    while (reste > 0) {
        int32_t n = static_cast<int32_t>(std::min<int64_t>(reste, TailleTampon));
        source.ReadBuffer(tampon.data(), n);
        WriteBuffer(tampon.data(), n);
        reste -= n;
    }
    return count;
}

int32_t TMemoryStream::Read(void* buffer, int32_t count)
{
    if (count <= 0 || FPosition >= static_cast<int64_t>(FOctets.size()))
        return 0;
    int64_t n = std::min<int64_t>(count, static_cast<int64_t>(FOctets.size()) - FPosition);
    std::memcpy(buffer, FOctets.data() + FPosition, static_cast<size_t>(n));
    FPosition += n;
    return static_cast<int32_t>(n);
}

int32_t TMemoryStream::Write(const void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    size_t fin = static_cast<size_t>(FPosition) + static_cast<size_t>(count);
    if (fin > FOctets.size())
        FOctets.resize(fin);
    std::memcpy(FOctets.data() + FPosition, buffer, static_cast<size_t>(count));
    FPosition += count;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int64_t base = origin == TSeekOrigin::soBeginning ? 0
                   : origin == TSeekOrigin::soCurrent ? FPosition
                                                      : static_cast<int64_t>(FOctets.size());
    FPosition = std::max<int64_t>(0, base + offset);
    return FPosition;
}

void TMemoryStream::SetSize(int64_t size)
{
    FOctets.resize(static_cast<size_t>(std::max<int64_t>(0, size)));
    FPosition = std::min<int64_t>(FPosition, static_cast<int64_t>(FOctets.size()));
}

void TMemoryStream::Clear()
{
    FOctets.clear();
    FPosition = 0;
}

TFileStream::TFileStream(const std::string& nomFichier, TMode mode) : FNomFichier(nomFichier)
{
    const char* modeC = mode == TMode::fmCreate ? "w+b" : mode == TMode::fmOpenRead ? "rb" : "r+b";
    FFichier = std::fopen(nomFichier.c_str(), modeC);
    if (FFichier == nullptr) {
        if (mode == TMode::fmCreate)
            throw EFCreateError(TexteErreurCreationFichier(nomFichier));
        throw EFOpenError(TexteErreurOuvertureFichier(nomFichier));
    }
}

TFileStream::~TFileStream()
{
    if (FFichier != nullptr)
        std::fclose(FFichier);
}

void TFileStream::Basculer(Operation operation)
{
    // A C stream needs a seek between a read and a write.
    if (FDerniere != Operation::Aucune && FDerniere != operation)
        fseeko(FFichier, 0, SEEK_CUR);
    FDerniere = operation;
}

int32_t TFileStream::Read(void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    Basculer(Operation::Lecture);
    return static_cast<int32_t>(std::fread(buffer, 1, static_cast<size_t>(count), FFichier));
}

int32_t TFileStream::Write(const void* buffer, int32_t count)
{
    if (count <= 0)
        return 0;
    Basculer(Operation::Ecriture);
    return static_cast<int32_t>(std::fwrite(buffer, 1, static_cast<size_t>(count), FFichier));
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin)
{
    int64_t base = 0;
    if (origin == TSeekOrigin::soCurrent) {
        base = static_cast<int64_t>(ftello(FFichier));
    } else if (origin == TSeekOrigin::soEnd) {
        fseeko(FFichier, 0, SEEK_END);
        base = static_cast<int64_t>(ftello(FFichier));
    }
    fseeko(FFichier, static_cast<off_t>(std::max<int64_t>(0, base + offset)), SEEK_SET);
    FDerniere = Operation::Aucune;
    return static_cast<int64_t>(ftello(FFichier));
}

void TFileStream::SetSize(int64_t size)
{
    std::fflush(FFichier);
    if (ftruncate(fileno(FFichier), static_cast<off_t>(std::max<int64_t>(0, size))) != 0)
        throw EWriteError(TexteErreurEcritureFlux());
    if (Position() > size)
        Seek(0, TSeekOrigin::soEnd);
}

void TFileStream::Vider(bool surDisque)
{
    std::fflush(FFichier);
    if (surDisque)
        fsync(fileno(FFichier));
}
