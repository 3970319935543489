/*
 * Creates the game's cameras under one root object and offers coordinate conversion, visibility
 * tests and a shake effect on them. Each camera hangs from a root of its own that carries its
 * placement, which leaves the camera's local position free for the shake. Cameras and roots are
 * held through handles that are checked before use, so a destroyed camera leads to a default
 * result or no action. Init has to run first, since the cameras are parented to the root it makes.
 */
#include "services/camera/CameraMgr.h"

#include <any>

#include "framework/input/RaycastUtil.h"
#include "framework/launch/FrameRoot.h"
#include "framework/message/Dispatchers.h"
#include "framework/message/ids/AppMsg.h"
#include "framework/object/WorldConst.h"
#include "platform/engine/Application.h"
#include "platform/engine/LayerMask.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/GRoot.h"
#include "services/camera/CameraAdaptiveMB.h"
#include "services/camera/ScreenAdapter.h"

namespace tovrane {

using engine::Camera;
using engine::GameObject;
using engine::Vector3;

void CameraMgr::Init() {
    Singleton::Init();
    // Here and in the create methods a living object is kept, so a repeated Init does not
    // duplicate it.
    if (!cameraRoot_.Alive()) {
        cameraRoot_ = FrameRoot::CreateRoot(FrameRoot::CameraName);
        FrameRoot::cameraRoot = cameraRoot_;
    }
    CreateMainCamera();
    CreateUICamera();
}

void CameraMgr::Dispose() {
    // The cameras are descendants of this root and go with it, including a stage camera that was
    // found rather than made, since CreateUICamera moved it here.
    if (GameObject* root = cameraRoot_.Get()) engine::Object::DestroyImmediate(root);
    cameraRoot_.Reset();
    mainCamera_.Reset();
    mainRoot_.Reset();
    uiCamera_.Reset();
    uiRoot_.Reset();
    otherCamera_.Reset();
    Singleton::Dispose();
}

engine::Transform* CameraMgr::mainCameraRoot() const { return mainRoot_ ? &mainRoot_->transform() : nullptr; }
engine::Transform* CameraMgr::uiCameraRoot() const { return uiRoot_ ? &uiRoot_->transform() : nullptr; }

// Common settings only; the callers choose the projection and size afterwards. Depth clearing
// keeps the colours already drawn by earlier cameras.
Camera* CameraMgr::SetUpCamera(GameObject* obj, int cullingMask) {
    auto* cam = obj->AddComponent<Camera>();
    cam->clearFlags = engine::CameraClearFlags::Depth;
    cam->backgroundColor = {0, 0, 0, 1};
    cam->cullingMask = cullingMask;
    // The range reaches 30 units to both sides of the camera, so an orthographic view also draws
    // what lies behind its position.
    cam->nearClipPlane = -30;
    cam->farClipPlane = 30;
    cam->rect = {0, 0, 1, 1};
    cam->depth = 0;
    cam->renderingPath = engine::RenderingPath::UsePlayerSettings;
    cam->useOcclusionCulling = false;
    cam->allowHDR = false;
    cam->allowMSAA = false;
    cam->forceIntoRenderTexture = false;
    return cam;
}

void CameraMgr::CreateMainCamera() {
    if (mainCamera_.Alive()) return;
    auto* obj = GameObject::Create(MainCameraName);
    obj->SetTag("MainCamera");
    obj->SetLayer(engine::LayerMask::NameToLayer("Default"));
    obj->transform().SetLocalPosition(Vector3::zero());
    Camera* cam = SetUpCamera(obj, engine::LayerMask::GetMask("Default"));
    // The main camera wipes the picture with the opaque black background instead of only the
    // depth.
    cam->clearFlags = engine::CameraClearFlags::SolidColor;
    auto* root = GameObject::Create(std::string(MainCameraName) + "Root", cameraRoot_.Get());
    root->transform().SetLocalPosition(WorldConst::WorldRootPosition);
    obj->SetParent(root, false);
    mainRoot_ = root;
    mainCamera_ = cam;
    // DoAdaptive looks for the camera on its own object, so it has to follow SetUpCamera.
    obj->AddComponent<CameraAdaptiveMB>()->DoAdaptive(true, ScreenAdapter::OrthoSize());
}

void CameraMgr::CreateUICamera() {
    if (uiCamera_.Alive()) return;
    // The stage camera of the UI toolkit: looked for by name, made when the toolkit has none yet.
    GameObject* obj = GameObject::Find(StageCameraName);
    Camera* cam = obj ? obj->GetComponent<Camera>() : nullptr;
    // Also true when an object of that name exists without a camera; a new object is then made. A
    // camera that was found keeps its own mask and size.
    if (!cam) {
        obj = GameObject::Create(StageCameraName);
        obj->SetLayer(engine::LayerMask::NameToLayer("UI"));
        cam = SetUpCamera(obj, engine::LayerMask::GetMask("UI"));
        cam->orthographic = true;
        // Half the screen height at 100 pixels to a world unit: a height of 1080 gives 5.4.
        cam->orthographicSize = static_cast<float>(engine::Screen::height()) * 0.5f / 100.0f;
    }
    cam->depth = UICameraDepth;
    cam->forceIntoRenderTexture = false;
    auto* root = GameObject::Create(obj->name() + "Root", cameraRoot_.Get());
    root->transform().SetLocalPosition(WorldConst::FarAway);
    obj->SetParent(root, false);
    uiRoot_ = root;
    uiCamera_ = cam;
}

Camera* CameraMgr::CreateOtherCamera(Vector3 position, Vector3 eulerAngles, bool orthographic, float size) {
    // While the other camera lives it is returned as it is, and the arguments are ignored.
    if (Camera* existing = otherCamera_.Get()) return existing;
    auto* obj = GameObject::Create(OtherCameraName);
    obj->SetLayer(engine::LayerMask::NameToLayer("Default"));
    Camera* cam = SetUpCamera(obj, engine::LayerMask::GetMask("Default"));
    auto* root = GameObject::Create(std::string(OtherCameraName) + "Root", cameraRoot_.Get());
    root->transform().SetLocalPosition(position);
    root->transform().SetLocalEulerAngles(eulerAngles);
    obj->SetParent(root, false);
    otherCamera_ = cam;
    obj->AddComponent<CameraAdaptiveMB>()->DoAdaptive(orthographic, size);
    return cam;
}

// The screen is the common ground: the point is projected by one camera and unprojected by the
// other. If either is missing, the input comes back unchanged.
Vector3 CameraMgr::ConvertPosition(const Camera* from, const Camera* to, Vector3 world) const {
    if (!from || !to) return world;
    return to->ScreenToWorldPoint(from->WorldToScreenPoint(world));
}

engine::Vector2 CameraMgr::WorldToUIPosition(Vector3 world) const {
    Camera* cam = mainCamera_.Get();
    if (!cam) return {};
    Vector3 screen = cam->WorldToScreenPoint(world);
    // Screen y grows upwards and UI y downwards, so it is mirrored: with a render height of 1000,
    // 300 becomes 700.
    screen.y = ScreenAdapter::RenderSize().y - screen.y;
    const ui::Vector2 local = ui::GRoot::Instance()->ParentToLocal({screen.x, screen.y});
    return {local.x, local.y};
}

Vector3 CameraMgr::UIToWorldPosition(engine::Vector2 uiPoint) const {
    Camera* cam = mainCamera_.Get();
    if (!cam) return {};
    const ui::Vector2 screen = ui::GRoot::Instance()->LocalToParent({uiPoint.x, uiPoint.y});
    // The camera's own plane (z 0 in front of it) is where the world point lies.
    return cam->ScreenToWorldPoint({screen.x, ScreenAdapter::RenderSize().y - screen.y, 0});
}

void CameraMgr::SetRaycastEnabled(bool enabled) {
    raycastEnabled_ = enabled;
    RaycastUtil::SetRaycasterEnabled(raycaster2D_.Get(), enabled);
    RaycastUtil::SetRaycasterEnabled(raycaster3D_.Get(), enabled);
    // Sent last, so listeners find the flag and both raycasters already changed. The payload is a
    // bool and must be read as one.
    AppDispatcher::Instance().Dispatch(AppMsg::CameraRaycastChanged, std::any(enabled));
}

// Tests the renderer's bounding box, not its shape, so a renderer can count as visible when only
// an empty corner of its box is in view.
bool CameraMgr::IsVisible(const Camera* camera, const engine::Renderer* renderer) {
    if (!camera || !renderer) return false;
    return engine::GeometryUtility::TestPlanesAABB(engine::GeometryUtility::CalculateFrustumPlanes(*camera),
                                                   engine::Bounds::Of(*renderer));
}

float CameraMgr::GetOrthographicSize(const Camera* camera) { return camera ? camera->orthographicSize : 0; }

engine::Vector2 CameraMgr::GetViewHalfSize(const Camera* camera) {
    if (!camera) return {};
    // Holds for orthographic cameras: size 5 and aspect 0.5 give half sizes of 2.5 and 5.
    return {camera->orthographicSize * camera->aspect(), camera->orthographicSize};
}

float CameraMgr::MainOrthographicSize() const { return GetOrthographicSize(mainCamera_.Get()); }

// Writes to the camera directly, so a later DoAdaptive on it replaces this value.
void CameraMgr::SetMainOrthographicSize(float size) {
    if (Camera* cam = mainCamera_.Get()) cam->orthographicSize = size;
}

void CameraMgr::Shake(float duration, float strength, int vibrato) {
    Camera* cam = mainCamera_.Get();
    // A second shake during a running one is ignored; it would take a displaced position as its
    // origin.
    if (!cam || shaking_) return;
    shaking_ = true;
    shakeOrigin_ = cam->transform().localPosition();
    // The callbacks outlive this call and the camera may be destroyed meanwhile, so they hold a
    // handle, not the pointer.
    engine::Handle<Camera> handle(cam);
    auto done = [this, handle] {
        shaking_ = false;
        if (Camera* c = handle.Get()) c->transform().SetLocalPosition(shakeOrigin_);
    };
    auto tween = tween::TweenManager::Instance().Shake<Vector3>(
        [handle] { return handle ? handle->transform().localPosition() : Vector3{}; },
        [handle](const Vector3& p) {
            if (Camera* c = handle.Get()) c->transform().SetLocalPosition(p);
        },
        duration, Vector3(strength, strength, 0), vibrato);
    // No tween means no callback will come, so the state is reset at once.
    if (!tween) {
        done();
        return;
    }
    // Both endings are covered, because a killed shake would otherwise leave shaking_ set and
    // block later ones.
    tween->OnComplete(done).OnKill(done);
}

}  // namespace tovrane
