#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/LayerMask.h"
#include "tests/support/EngineFixture.h"

namespace tovrane::engine {
namespace {

using test::EngineFixture;
using HierarchyTest = EngineFixture;

class Tagged : public Component {
public:
    explicit Tagged(int v = 0) : value(v) {}
    int value;
};
class Other : public Component {};

TEST_F(HierarchyTest, ChildrenKeepOrderAndSiblingIndex) {
    auto* root = GameObject::Create("root");
    auto* a = GameObject::Create("a", root);
    auto* b = GameObject::Create("b", root);
    auto* c = GameObject::Create("c", root);
    EXPECT_EQ(root->childCount(), 3);
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    c->SetAsFirstSibling();
    EXPECT_EQ(root->GetChild(0), c);
    EXPECT_EQ(root->GetChild(1), a);
    a->SetSiblingIndex(99);
    EXPECT_EQ(root->GetChild(2), a);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    EXPECT_EQ(root->GetChild(3), nullptr);
    EXPECT_EQ(a->root(), root);
}

TEST_F(HierarchyTest, SetParentKeepsWorldOrLocalPlacement) {
    auto* p = GameObject::Create("p");
    p->transform().SetLocalPosition({10, 0, 0});
    p->transform().SetLocalScale({2, 2, 2});
    p->transform().SetLocalEulerAngles({0, 0, 90});

    auto* keepWorld = GameObject::Create("w");
    keepWorld->transform().SetLocalPosition({10, 4, 0});
    keepWorld->SetParent(p, true);
    EXPECT_TRUE(Vector3::Near(keepWorld->transform().position(), {10, 4, 0}));
    EXPECT_TRUE(Vector3::Near(keepWorld->transform().localPosition(), {2, 0, 0}));
    EXPECT_TRUE(Vector3::Near(keepWorld->transform().lossyScale(), {1, 1, 1}));

    auto* keepLocal = GameObject::Create("l");
    keepLocal->transform().SetLocalPosition({1, 0, 0});
    keepLocal->SetParent(p, false);
    EXPECT_TRUE(Vector3::Near(keepLocal->transform().localPosition(), {1, 0, 0}));
    EXPECT_TRUE(Vector3::Near(keepLocal->transform().position(), {10, 2, 0}));

    keepLocal->SetParent(nullptr);
    EXPECT_EQ(keepLocal->parent(), nullptr);
    EXPECT_TRUE(Vector3::Near(keepLocal->transform().position(), {10, 2, 0}));
}

TEST_F(HierarchyTest, ParentInsideOwnSubtreeIsRefused) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b", a);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_TRUE(LogContains("[GameObject]SetParent"));
}

TEST_F(HierarchyTest, FindByPathAndGlobally) {
    auto* ui = GameObject::Create("[UI]");
    auto* panel = GameObject::Create("Panel", ui);
    GameObject::Create("Button", panel);  // an earlier "Panel" child without "Label"
    auto* panel2 = GameObject::Create("Panel", ui);
    auto* label = GameObject::Create("Label", panel2);

    EXPECT_EQ(ui->FindChild("Panel/Label"), label);
    EXPECT_EQ(ui->FindChild("Panel"), panel);
    EXPECT_EQ(ui->FindChild("Nope"), nullptr);
    EXPECT_EQ(GameObject::Find("Label"), label);
    EXPECT_EQ(GameObject::Find("[UI]/Panel/Label"), label);
    EXPECT_EQ(GameObject::Find("Panel/Label"), label);
    EXPECT_EQ(GameObject::Find("/[UI]/Panel/Label"), label);
    EXPECT_EQ(GameObject::Find("/Panel/Label"), nullptr) << "a leading slash starts at the top level";

    panel2->SetActive(false);
    EXPECT_EQ(GameObject::Find("Label"), nullptr) << "global find sees active objects only";
    EXPECT_EQ(ui->FindChild("Panel/Label"), label) << "child lookup sees inactive ones too";
}

TEST_F(HierarchyTest, ComponentLookups) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root);
    auto* leaf = GameObject::Create("leaf", mid);
    root->AddComponent<Tagged>(1);
    leaf->AddComponent<Tagged>(3);
    auto* o = leaf->AddComponent<Other>();

    EXPECT_EQ(o->GetComponent<Tagged>()->value, 3);
    EXPECT_EQ(mid->GetComponentInParent<Tagged>()->value, 1);
    EXPECT_EQ(leaf->GetComponentInParent<Tagged>()->value, 3) << "self first";
    EXPECT_EQ(root->GetComponentInChildren<Tagged>()->value, 1);
    EXPECT_EQ(mid->GetComponentInChildren<Tagged>()->value, 3);
    EXPECT_EQ(root->GetComponentsInChildren<Tagged>().size(), 2u);
    EXPECT_EQ(leaf->GetComponents<Component>().size(), 2u);

    mid->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Tagged>().size(), 1u);
    EXPECT_EQ(root->GetComponentsInChildren<Tagged>(true).size(), 2u);
    EXPECT_EQ(leaf->GetComponentInParent<Tagged>()->value, 1) << "inactive ones are passed over";
    EXPECT_EQ(leaf->GetComponentInParent<Tagged>(true)->value, 3);
}

TEST_F(HierarchyTest, TagsAndLayers) {
    auto* a = GameObject::Create("a");
    EXPECT_EQ(a->tag(), "Untagged");
    a->SetTag("Player");
    EXPECT_TRUE(a->CompareTag("Player"));
    EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Everything"), -1);
    EXPECT_EQ(LayerMask::GetMask("UI"), 32);
    EXPECT_EQ(LayerMask::LayerToName(5), "UI");
}

TEST(MathTest, EulerRoundTripsAndRotatesVectors) {
    const Vector3 cases[] = {{0, 0, 0}, {10, 20, 30}, {45, 300, 120}, {80, 10, 350}, {300, 200, 10}};
    for (const Vector3& e : cases) {
        const Quaternion q = Quaternion::Euler(e);
        const Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_TRUE(Quaternion::Near(q, back)) << e.x << "," << e.y << "," << e.z;
    }
    EXPECT_TRUE(Vector3::Near(Quaternion::Euler(0, 0, 90) * Vector3{1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(Vector3::Near(Quaternion::Euler(0, 90, 0) * Vector3{0, 0, 1}, {1, 0, 0}));
    EXPECT_TRUE(Vector3::Near(Quaternion::Euler(90, 0, 0) * Vector3{0, 1, 0}, {0, 0, 1}));
    EXPECT_TRUE(Vector3::Near(Quaternion::Euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f));
    EXPECT_TRUE(Vector3::Near(Quaternion::Euler(90, 30, 0).eulerAngles(), {90, 30, 0}, 1e-2f));
}

}  // namespace
}  // namespace tovrane::engine
