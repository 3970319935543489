/*
 * Implements value semantics over an optional heap tree: copying clones the tree, moving passes
 * the pointer on and leaves the source empty, and const reads of an empty holder fall back on one
 * shared null.
 */
#include "framework/util/JsonTree.h"

#include <utility>

#include <nlohmann/json.hpp>

namespace tovrane {

namespace {

const JsonValue& NullTree() {
    static const JsonValue null;
    return null;
}

}  // namespace

JsonTree::JsonTree() noexcept = default;

JsonTree::JsonTree(const JsonValue& value) : value_(std::make_unique<JsonValue>(value)) {}

JsonTree::JsonTree(JsonValue&& value) : value_(std::make_unique<JsonValue>(std::move(value))) {}

JsonTree::JsonTree(const JsonTree& other)
    : value_(other.value_ ? std::make_unique<JsonValue>(*other.value_) : nullptr) {}

JsonTree::JsonTree(JsonTree&& other) noexcept = default;

JsonTree& JsonTree::operator=(const JsonTree& other) {
    // The clone is complete before the old tree is released, so a throwing copy leaves this object
    // as it was.
    if (this != &other) value_ = other.value_ ? std::make_unique<JsonValue>(*other.value_) : nullptr;
    return *this;
}

JsonTree& JsonTree::operator=(JsonTree&& other) noexcept = default;

JsonTree& JsonTree::operator=(const JsonValue& value) {
    get() = value;
    return *this;
}

JsonTree& JsonTree::operator=(JsonValue&& value) {
    get() = std::move(value);
    return *this;
}

JsonTree::~JsonTree() = default;

bool JsonTree::IsNull() const { return !value_ || value_->is_null() || value_->is_discarded(); }

const JsonValue& JsonTree::get() const { return value_ ? *value_ : NullTree(); }

JsonValue& JsonTree::get() {
    // Filling in the null tree leaves IsNull true until the caller changes it.
    if (!value_) value_ = std::make_unique<JsonValue>();
    return *value_;
}

bool operator==(const JsonTree& a, const JsonTree& b) { return a.get() == b.get(); }

bool operator==(const JsonTree& a, const JsonValue& b) { return a.get() == b; }

}  // namespace tovrane
