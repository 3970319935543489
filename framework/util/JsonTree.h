#pragma once
// A JSON tree a record keeps as the server sent it, held behind a pointer so that a header naming
// it needs only the library's forward declarations. It reads and writes like the tree itself
// (JsonCodec.h): an empty tree is JSON null, so as a member it is left out when written, and a
// null member read in leaves it empty. Code that parses reaches the tree through `get()`, `*`
// and `->`; changing it through them makes it hold a tree from then on.
#include <memory>

#include "framework/util/JsonRecordDecl.h"

namespace tovrane {

class JsonTree {
public:
    // Out of line, as every member: an inline one makes its includers need the whole tree type.
    JsonTree() noexcept;
    // Implicit, so a tree is handed over where a JsonTree is kept as it was where the tree was kept.
    JsonTree(const JsonValue& value);
    JsonTree(JsonValue&& value);
    JsonTree(const JsonTree& other);
    JsonTree(JsonTree&& other) noexcept;
    JsonTree& operator=(const JsonTree& other);
    JsonTree& operator=(JsonTree&& other) noexcept;
    JsonTree& operator=(const JsonValue& value);
    JsonTree& operator=(JsonValue&& value);
    ~JsonTree();

    // Empty or holding JSON null (or a discarded parse): what is left out when written.
    bool IsNull() const;

    // JSON null while empty.
    const JsonValue& get() const;
    // Holds a null tree from the first call on, for the caller to fill.
    JsonValue& get();
    const JsonValue& operator*() const { return get(); }
    JsonValue& operator*() { return get(); }
    const JsonValue* operator->() const { return &get(); }
    JsonValue* operator->() { return &get(); }

    // By the trees they hold; an empty tree equals a null one.
    friend bool operator==(const JsonTree& a, const JsonTree& b);
    friend bool operator==(const JsonTree& a, const JsonValue& b);

private:
    std::unique_ptr<JsonValue> value_;
};

}  // namespace tovrane
