/*
 * Finds content documents by folder and name, parses them once and keeps them, and creates the
 * assets that have a file of their own. Text given through Provide goes before the file on disk.
 * FileAsset opens the document, creates the asset from its record and only then reads its
 * settings. Failures are reported to the Reader of whoever asked, or under the document's own
 * label, and come back as null.
 */
#include "engine/content/library.h"

#include "engine/content/json.h"
#include "engine/storage/files.h"

#include <fmt/core.h>

#include <algorithm>

namespace engine {
namespace {

std::string FileName(Folder folder, const std::string& name)
{
    // Indexed by the enumerator's number, so it must keep the order of Folder. Number 2 with the
    // name "doors/red" gives "assets/doors/red.json".
    constexpr const char* k_folderNames[] = {"scenes", "templates", "assets"};
    return fmt::format("{}/{}.json", k_folderNames[static_cast<int>(folder)], name);
}

bool StaysInside(const std::string& name)
{
    // The path is compared part by part: "a/../b" is refused although it would end up inside,
    // while "..b" is an ordinary name.
    const std::filesystem::path path(name);
    return !name.empty() && name.find('\0') == std::string::npos && path.is_relative() &&
           std::find(path.begin(), path.end(), "..") == path.end();
}

} // namespace

void Library::Provide(Folder folder, const std::string& name, std::string text, std::string label)
{
    const std::string file = FileName(folder, name);
    m_provided[file] = {label.empty() ? file : std::move(label), std::move(text)};
    // Drops what was parsed from the earlier text, so the next Open reads the new one. A Document
    // pointer that Open gave out for this file is invalid from here on.
    m_documents.erase(file);
}

const Library::Document* Library::Open(Folder folder, const std::string& name, const Reader& asker)
{
    const std::string file = FileName(folder, name);
    // Only success is kept, further down. A document that can't be read or parsed is tried again,
    // and reported again, each time it is asked for.
    if (const auto known = m_documents.find(file); known != m_documents.end())
        return &known->second;

    if (!StaysInside(name)) {
        asker.Expected("a name inside the content folder", name);
        return nullptr;
    }

    Provided source{file};
    if (const auto provided = m_provided.find(file); provided != m_provided.end()) {
        source = provided->second;
    } else if (const std::error_code error = ReadFile(root / file, source.text)) {
        asker.Fault(fmt::format("cannot read {}: {}", file, error.message()));
        return nullptr;
    }

    std::string error;
    std::optional<Value> value = ParseJson(source.text, error);
    if (!value) {
        // A syntax error belongs to the document itself, so it is reported under its label and not
        // at the place that asked for it.
        Reader(asker.loading(), source.label).Fault(error);
        return nullptr;
    }
    return &m_documents.emplace(file, Document{source.label, std::move(*value)}).first->second;
}

bool Library::IsMissing(Folder folder, const std::string& name) const
{
    const std::string file = FileName(folder, name);
    // With an error code `exists` doesn't throw; if the disk can't be queried, the file counts as
    // missing. A name that leads outside is not called missing, so that Open can report it.
    std::error_code ignored;
    return !m_documents.contains(file) && !m_provided.contains(file) && StaysInside(name) &&
           !std::filesystem::exists(root / file, ignored);
}

Asset* Library::FileAsset(const std::string& name, const Reader& asker)
{
    if (const auto known = fileAssets.find(name); known != fileAssets.end())
        return known->second.get();

    const Document* document = Open(Folder::Assets, name, asker);
    if (!document)
        return nullptr;

    const Reader reader = Reader::ForAssetFile(asker.loading(), fmt::format("{}: {}", document->label, name));
    // The asset is entered in fileAssets before its settings are read. If a setting leads back to
    // this name, the lookup above finds the entry instead of loading it again without end. An
    // asset whose settings have faults stays entered and is still returned.
    Asset* asset = AddAsset(fileAssets, name, document->value, reader);
    if (asset) {
        asker.loading().newFileAssets.push_back(name);
        ReadAsset(*asset, document->value, reader);
    }
    return asset;
}

Asset* AddAsset(Assets& assets, const std::string& name, const Value& record, const Reader& reader)
{
    // Tested before anything is created, so the first asset of a name stays as it is.
    if (assets.contains(name)) {
        reader.Fault("there are two assets of this name");
        return nullptr;
    }
    std::unique_ptr<Asset> asset = CreateTyped<Asset>(record, "the name of an asset type", reader);
    if (!asset)
        return nullptr;
    asset->name = name;
    return assets.emplace(name, std::move(asset)).first->second.get();
}

void ReadAsset(Asset& asset, const Value& record, const Reader& reader)
{
    // The list of faults is shared by the whole load, so only its growth tells whether this asset
    // has any. With 2 faults before and 2 after, the checks run; with 3 after, they are skipped,
    // as they rely on settings that were filled properly.
    const std::size_t faultsBefore = reader.loading().faults.size();
    reader.ReadSettings(InstanceOf(asset), record, "type");
    if (reader.loading().faults.size() == faultsBefore)
        reader.Check(InstanceOf(asset));
}

} // namespace engine
