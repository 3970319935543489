#pragma once
// The world camera, the UI toolkit's stage camera and one optional extra camera, all under
// "[Camera]"; conversions between world, screen and UI; the world's pointer raycast switch.
#include "framework/singleton/Singleton.h"
#include "platform/engine/Camera.h"
#include "platform/engine/EventSystem.h"

namespace tovrane {

class CameraMgr : public Singleton<CameraMgr> {
public:
    static constexpr const char* MainCameraName = "MainCamera";
    static constexpr const char* OtherCameraName = "OtherCamera";
    static constexpr const char* StageCameraName = "Stage Camera";
    static constexpr float UICameraDepth = 10;

    void Init() override;
    void Dispose() override;

    engine::Camera* mainCamera() const { return mainCamera_.Get(); }
    engine::Transform* mainCameraRoot() const;
    engine::Camera* uiCamera() const { return uiCamera_.Get(); }
    engine::Transform* uiCameraRoot() const;
    engine::Camera* otherCamera() const { return otherCamera_.Get(); }

    // The existing extra camera, or a new one at that place.
    engine::Camera* CreateOtherCamera(engine::Vector3 position, engine::Vector3 eulerAngles, bool orthographic, float size);

    engine::Vector3 ConvertPosition(const engine::Camera* from, const engine::Camera* to, engine::Vector3 world) const;
    // Through the main camera to the screen, then into the UI root's space (y down), and back.
    engine::Vector2 WorldToUIPosition(engine::Vector3 world) const;
    engine::Vector3 UIToWorldPosition(engine::Vector2 ui) const;

    // Switches each raycaster that is set, then sends AppMsg CameraRaycastChanged with the flag.
    void SetRaycastEnabled(bool enabled);
    bool raycastEnabled() const { return raycastEnabled_; }
    void SetRaycaster2D(engine::BaseRaycaster* raycaster) { raycaster2D_ = raycaster; }
    void SetRaycaster3D(engine::BaseRaycaster* raycaster) { raycaster3D_ = raycaster; }

    static bool IsVisible(const engine::Camera* camera, const engine::Renderer* renderer);
    static float GetOrthographicSize(const engine::Camera* camera);
    // (orthographic size x aspect, orthographic size)
    static engine::Vector2 GetViewHalfSize(const engine::Camera* camera);
    float MainOrthographicSize() const;
    void SetMainOrthographicSize(float size);
    static void ResizeBuffers(float widthScale, float heightScale) { engine::Camera::ResizeBuffers(widthScale, heightScale); }

    // Shakes the main camera's local position; at the end it is put back and `shaking` cleared.
    void Shake(float duration = 0.5f, float strength = 0.3f, int vibrato = 10);
    bool shaking() const { return shaking_; }

private:
    friend class Singleton<CameraMgr>;
    CameraMgr() = default;

    static engine::Camera* SetUpCamera(engine::GameObject* obj, int cullingMask);
    void CreateMainCamera();
    void CreateUICamera();

    engine::Handle<engine::GameObject> cameraRoot_;
    engine::Handle<engine::Camera> mainCamera_;
    engine::Handle<engine::GameObject> mainRoot_;
    engine::Handle<engine::Camera> uiCamera_;
    engine::Handle<engine::GameObject> uiRoot_;
    engine::Handle<engine::Camera> otherCamera_;
    engine::Handle<engine::BaseRaycaster> raycaster2D_;
    engine::Handle<engine::BaseRaycaster> raycaster3D_;
    bool raycastEnabled_ = true;
    bool shaking_ = false;
    engine::Vector3 shakeOrigin_;
};

}  // namespace tovrane
