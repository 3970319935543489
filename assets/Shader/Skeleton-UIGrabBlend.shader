Shader "Skeleton-UIGrabBlend" {}
