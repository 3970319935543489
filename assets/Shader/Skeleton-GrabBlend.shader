Shader "Skeleton-GrabBlend" {}
