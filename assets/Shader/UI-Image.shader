Shader "UI-Image" {}
