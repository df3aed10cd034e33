#pragma once

#include "engine/content/reader.h"

#include <filesystem>

namespace engine {

enum class Folder { Scenes, Templates, Assets };

/// The content folder: its files, each parsed once, and the assets made from them. A name is a file's path below
/// scenes/, templates/ or assets/, without the ending.
class Library {
public:
    std::filesystem::path root;
    Assets fileAssets;
    Assets sceneAssets; ///< The running scene's own.

    /// Lets `text` stand for a file that need not exist. `label` is its name in messages.
    void Provide(Folder folder, const std::string& name, std::string text, std::string label = {});

    struct Document {
        std::string label;
        Value value;
    };

    /// Null, and reported, when the file cannot be had. It stays valid until the same name is provided anew.
    const Document* Open(Folder folder, const std::string& name, const Reader& asker);
    /// A sound name, with no file behind it.
    bool IsMissing(Folder folder, const std::string& name) const;

    /// Reads it on first use. Null, and reported, when it cannot be had.
    Asset* FileAsset(const std::string& name, const Reader& asker);

private:
    struct Provided {
        std::string label;
        std::string text;
    };

    std::map<std::string, Provided> m_provided;
    std::map<std::string, Document> m_documents;
};

/// A new object of the class that the record's "type" names, its settings still unread. Null, and reported, unless
/// that class is a `Base`, which `what` puts into words.
template <class Base>
std::unique_ptr<Base> CreateTyped(const Value& record, std::string_view what, const Reader& reader)
{
    const Value* typeName = record.Find("type");
    if (!typeName) {
        reader.Expected("an object with a \"type\"", record);
        return nullptr;
    }
    const TypeInfo* type = typeName->AsText() ? FindType(*typeName->AsText()) : nullptr;
    std::unique_ptr<Referable> created = type && type->create ? type->create() : nullptr;
    if (!dynamic_cast<Base*>(created.get())) {
        reader.Inside("type").Expected(what, *typeName);
        return nullptr;
    }
    return std::unique_ptr<Base>(static_cast<Base*>(created.release()));
}

/// Creates the asset that `record` describes and files it under `name`, so that others can already refer to it.
Asset* AddAsset(Assets& assets, const std::string& name, const Value& record, const Reader& reader);
/// Reads and checks an added asset's settings.
void ReadAsset(Asset& asset, const Value& record, const Reader& reader);

} // namespace engine
